/*
 * Fills and lays out the card that describes one teammate. init() creates the widgets with
 * placeholder texts and without positions, FormationAdvItemLayer::layout() places them, and
 * setItem() writes a teammate's values into them. The texts' widths and their positions depend on
 * each other: whoever moves a text in layout() has to check the width constants as well.
 */
#include "Classes/gui/scene/teamlist/Formation/FormationAdvItem.h"

#include "Classes/entity/Teammate.h"
#include "Classes/gui/Screen.h"
#include "Classes/gui/widget/TeammateLook.h"
#include "tarsex/tarsex_gui/controls/ProgressBar.h"
#include "tarsex/tarsex_gui/controls/StaticText.h"

namespace {

/// The size that the positions are given for. The picture is shared with a larger panel.
constexpr Size kDesignSize{334, 290};
constexpr int kHeadingSize = 22;
constexpr int kBodySize = 20;

// The room that each text has before the next one begins.
constexpr float kLevelWidth = 58;
// The name starts at x 85 and ends by 181, just short of the fight label at 185.
constexpr float kNameWidth = 96;
// From x 77 this reaches 159; the second occupation text begins at 163.
constexpr float kOccWidth = 82;
constexpr float kSubOccWidth = 150;
// Shared by three texts. The first runs from 109 to 155, and the icon after it has its place at
// 170.
constexpr float kAttributeWidth = 46;
// From x 77 this reaches 317, within the card's design width of 334.
constexpr float kSkillWidth = 240;

}  // namespace

bool FormationAdvItem::init() {
    Widget::init();
    setPicture("all_fukuang.png");
    const auto heading = [this](const char* text) { return addText(this, text, {"white_1", kHeadingSize}); };
    const auto body = [this](const std::string& text, const char* fontKey = "white_3") {
        return addText(this, text, {fontKey, kBodySize});
    };
    // Designated initialisers have to keep the order in which Parts declares its fields, and they
    // run in that order, so the widgets are also added to the card in it. A new field needs its
    // line at the matching place.
    m_parts = {
        .nameText = heading(""),
        .fightLabel = body(tr("item14"), "yellow_1"),
        .fightText = body("0", "yellow_1"),
        .levelText = heading("0"),
        .expIcon = addImage(this, "all_EXP.png"),
        .expBar = addExpBar(this, unplaced()),
        .occLabel = body(tr("item132")),
        .occText = body(""),
        .subOccText = body(""),
        .attrLabel = body(tr("item211")),
        .hpIcon = addImage(this, "all_xueliang.png"),
        .hpText = body("0"),
        .strIcon = addImage(this, "all_gongji.png"),
        .strText = body("0"),
        .defIcon = addImage(this, "all_fangyu.png"),
        .defText = body("0"),
        .skillLabel = body(tr("item13")),
        .skillText = body(""),
        .okButton = addButton(this, "all_queding.png"),
    };
    // The bar brings a text of its own, which this card does not show.
    m_parts.expBar->m_pText->setVisible(false);
    return true;
}

void FormationAdvItem::setItem(const std::string& id) {
    const Teammate* teammate = findTeammate(id);
    if (!teammate) return;
    // Reads a whole number of the teammate as text; it captures the pointer, so it may be made
    // only after the null check.
    const auto number = [teammate](const char* key) { return std::to_string(teammate->queryInt(key)); };
    const std::string occ = Adventurer::getOcc(teammate->queryInt("occ"));
    const std::string subOcc = Adventurer::getSubOcc(teammate->queryInt("subOcc"));
    const std::string skill = tr("item86") + number("stL") + " " + teammate->getSkillBuffStr();

    const Parts& card = m_parts;
    // The fight value is the one number set without a width limit; it stands last in its row.
    card.fightText->setText(number("fValue"));
    setFittedText(card.levelText, tr("item86") + number("level"), kHeadingSize, kLevelWidth);
    setFittedText(card.nameText, teammate->queryStr("name"), kHeadingSize, kNameWidth);
    setFittedText(card.occText, tr("item130") + "-" + occ, kBodySize, kOccWidth);
    setFittedText(card.subOccText, tr("item131") + "-" + subOcc, kBodySize, kSubOccWidth);
    setFittedText(card.hpText, number("hp"), kBodySize, kAttributeWidth);
    setFittedText(card.strText, number("str"), kBodySize, kAttributeWidth);
    setFittedText(card.defText, number("def"), kBodySize, kAttributeWidth);
    setFittedText(card.skillText, skill, kBodySize, kSkillWidth);
    showExp(card.expBar, *teammate);

    const std::string colour = qualityLook(*teammate, "color1");
    // The level, the name and the three attributes take the colour of the teammate's quality. The
    // other texts keep the fonts that init() gave them.
    for (FontText* text : {card.levelText, card.nameText, card.hpText, card.strText, card.defText}) {
        text->setKey(colour);
    }
}

void FormationAdvItemLayer::layout() {
    // These points are the middle of each widget's left edge, so a longer text grows to the right
    // and its start stays put. The icons and the button further down keep the default anchor.
    const std::pair<gui::Widget*, Vec2> leftAligned[] = {
        {levelText, {25, 260}},   {nameText, {85, 260}},   {fightLabel, {185, 262}}, {fightText, {235, 262}},
        {expIcon, {25, 220}},     {expBar, {77, 220}},     {occLabel, {25, 180}},    {occText, {77, 180}},
        {subOccText, {163, 180}}, {attrLabel, {25, 140}},  {hpText, {109, 138}},     {strText, {186, 138}},
        {defText, {270, 138}},    {skillLabel, {25, 100}}, {skillText, {77, 100}},
    };
    // The layer holds only the parts, so the card itself is reached as the parent of one of them.
    const engine::Node* card = okButton->getParent();
    const auto onCard = [card](Vec2 point) {
        // A point becomes a share of the card's size: {167, 41} gives 167 / 334 = 0.5 across and
        // 41 / 290, about 0.14, up. The layout thus follows the card if its picture has another
        // size than the design.
        return at(card, point.x / kDesignSize.width, point.y / kDesignSize.height).exact();
    };
    for (const auto& [widget, position] : leftAligned) place(widget, onCard(position).anchor(kLeft));
    place(hpIcon, onCard({92, 140}));
    place(strIcon, onCard({170, 140}));
    place(defIcon, onCard({250, 140}));
    place(okButton, onCard({167, 41}));
}
