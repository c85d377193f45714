/*
 * Builds a card from either of two records, a pub candidate found by index or a teammate given by
 * pointer, through one set of fillers. init makes the frame, then SetFromPubInfo or
 * SetFromTeammate passes the record to fill, which creates the widgets and stores them in m_parts,
 * mostly unplaced; layout positions them afterwards. Whether teammate is set decides the variant.
 * A tap on the recruit button only sends the request: the card closes when a recruit event
 * arrives, and after a failed recruit command the tutorial's hand comes back if the lesson is
 * still at its step.
 */
#include "Classes/gui/scene/Pub/PubAdventurerInfoForm.h"

#include <algorithm>
#include <optional>

#include "Classes/Formatting.h"
#include "Classes/entity/RecruitableAdventurer.h"
#include "Classes/entity/Team.h"
#include "Classes/gui/Screen.h"
#include "Classes/gui/ShownHarbour.h"
#include "Classes/gui/scene/Pub/PubChecks.h"
#include "Classes/gui/widget/AttrItem.h"
#include "Classes/gui/widget/PrestigeBar.h"
#include "Classes/gui/widget/SilverBar.h"

namespace {

constexpr Size kBoardSize{748, 546};
constexpr int kChainLength = 60;
constexpr int kChainInset = 30;
constexpr Size kOuterSize{720, 426};
constexpr Size kInnerSize{718, 424};
constexpr int kOuterPieces = 1027;

// Takes the portrait's place for a teammate who is not in the shown team; see fillHeader.
constexpr char kUnknownPortrait[] = "recruit_wzbs.png";
constexpr int kHeaderSize = 24;
constexpr int kSectionSize = 20;
constexpr int kGrowthSize = 22;
constexpr int kCostSize = 22;
/// The coin or medal of the price, between the button's caption and the price.
constexpr Size kCostIconSize{26, 26};
constexpr float kCostIconX = 97;
constexpr float kDescriptionWidth = 410;
/// Two pixels more below every line of a description.
constexpr vek::TVector4<float> kDescriptionFrame{0, 0, 0, 2};
constexpr Rect kSeparatorArea{8, 0, 434, 3};

// The same number as kStepRecruitedFromCard in PubForm.cpp, which pointAtPortrait sets when it
// points at the portrait. The two must change together, or the hand does not go on to the recruit
// button.
constexpr int kRecruitTutorialStep = 28;

// Candidates and teammates keep the same value under different keys, for example "hp" and
// "baseHp", so a row carries both.
struct AttributeRow {
    const char* icon;
    const char* nameKey;
    const char* candidateKey;
    const char* teammateKey;
};

// The order here is the order in which the items are built and stored in attrItems.
constexpr AttributeRow kAttributeRows[] = {
    {"all_xueliang.png", "item368", "hp", "baseHp"},
    {"all_gongji.png", "item366", "str", "baseStr"},
    {"all_fangyu.png", "item367", "def", "baseDef"},
};

}  // namespace

// Leaves teammate empty, which makes variant() answer Candidate. The candidate itself is looked up
// only in init.
PubAdventurerInfoForm::PubAdventurerInfoForm(gui::Root* root, int index)
    : ChainWoodForm(root, kBoardSize, kChainLength, kChainInset), pubIndex(index) {}

// pubIndex keeps its default of -1, since a teammate's card never looks a candidate up.
PubAdventurerInfoForm::PubAdventurerInfoForm(gui::Root* root, Teammate* shown)
    : ChainWoodForm(root, kBoardSize, kChainLength, kChainInset), teammate(shown) {}

bool PubAdventurerInfoForm::init() {
    if (!ChainWoodForm::init()) return false;
    setTitleImg("recruit_biaoti.png");
    // The currency that the candidate is paid in, beside the price on the recruit button.
    const RecruitableAdventurer* candidate = teammate ? nullptr : thePlayer().getPartnerByIndex(pubIndex);
    // The kind of bar has to be settled before the record is filled in, so the candidate is looked
    // up here and once more in SetFromPubInfo. If there is none, a silver bar is made all the
    // same, because both fillers may have to hide it.
    if (candidate && pub::priceOf(*candidate).inPrestige) {
        m_parts.currencyBar = add<gui::PrestigeBar>(m_board, unplaced().z(1));
    } else {
        m_parts.currencyBar = add<gui::SilverBar>(m_board, unplaced().z(1));
    }
    m_parts.outerPanel = addPanel(m_board, "all_di1_", kOuterPieces, kOuterSize, unplaced().z(2));
    m_parts.innerPanel = addPanel(m_parts.outerPanel, "all_di6_", kAllPieces, kInnerSize, unplaced().z(1));
    m_parts.halfBodyImg = addImage(m_parts.innerPanel, "team_banshendi.png", unplaced().z(1));
    // Comes last because the fillers use currencyBar, innerPanel and halfBodyImg.
    if (teammate) {
        SetFromTeammate();
    } else {
        SetFromPubInfo();
    }
    return true;
}

void PubAdventurerInfoForm::layout(Layer& layer) {
    // A card whose candidate has gone has only its frame, which is in place already.
    if (!m_parts.portraitImg) return;
    // The base class keeps its own frame widgets. They are copied into the FrameParts slice of
    // m_parts so that the adapter gets frame and content in one struct.
    static_cast<FrameParts&>(m_parts) = frameParts();
    layer.fit(m_parts);
}

void PubAdventurerInfoForm::entry() {
    ChainWoodForm::entry();
    pointAtRecruit();
}

// Runs from entry and again after a failed recruit command, so the step and the button are tested
// on each call.
void PubAdventurerInfoForm::pointAtRecruit() {
    // Only a candidate's card has a recruit button to point at, and an empty one has none.
    if (variant() != Variant::Candidate || !m_parts.recruitBtn || !tutorial::isAt(kRecruitTutorialStep))
        return;
    m_guide.point(m_parts.recruitBtn, POINT_RIGHT);
}

// The two fillers

void PubAdventurerInfoForm::SetFromPubInfo() {
    // Must be set before fill, because fillRecruitButton takes the price from it.
    adventurer = thePlayer().getPartnerByIndex(pubIndex);
    if (!adventurer) {
        // The candidate has gone since the card was asked for: nothing to show, nothing to recruit.
        m_parts.currencyBar->setVisible(false);
        // portraitImg and recruitBtn stay null on this path, which is what layout and
        // pointAtRecruit test for.
        return;
    }
    fill(*adventurer);
    // A recruit can be announced by either of two events, and the card closes on both.
    listen(GBE_ADVENTURER_RECRUITED, &PubAdventurerInfoForm::onRecuritedSucc);
    listen(GBE_TEAMMATE_RECRUITED, &PubAdventurerInfoForm::onRecuritedSucc);
    // The lesson's hand, put away at the tap, points at the button again for another try.
    listen(GBE_COMMAND_FAILED, [this](const GBEventArg& failed) {
        // Other commands can fail while the card is open, so the name is compared before the hand
        // returns.
        if (failed.as<std::string>() == Player::kRecruitCommand) pointAtRecruit();
    });
}

// Price and recruit events do not concern a teammate, so the bar is hidden and nothing is listened
// for.
void PubAdventurerInfoForm::SetFromTeammate() {
    m_parts.currencyBar->setVisible(false);
    fill(*teammate);
}

// Compares addresses, not ids: the teammate must be the very object that the shown team holds, and
// a copy with equal data would not count.
bool PubAdventurerInfoForm::belongsToShownTeam() const {
    const auto& members = shownTeam().m_teammates;
    return std::ranges::any_of(members, [this](const auto& member) { return member.get() == teammate; });
}

// The header comes first because its colour is reused for the attribute values. A candidate counts
// as known in any case, a teammate only while in the shown team.
void PubAdventurerInfoForm::fill(const Adventurer& shown) {
    const bool candidate = variant() == Variant::Candidate;
    const bool known = candidate || belongsToShownTeam();
    const std::string colour = fillHeader(shown, candidate, known);
    fillAttributes(shown, candidate, colour);
    fillOccupation(shown);
    fillSubOccupation(shown);
    fillGrowth(shown);
    fillRecruitButton(candidate);
}

// For an unknown teammate only the portrait and the level are replaced; name, quality and
// attributes still come from the record. A known teammate of level 12 shows "Lv.12", a candidate
// "Lv.1" whatever its record holds.
std::string PubAdventurerInfoForm::fillHeader(const Adventurer& shown, bool candidate, bool known) {
    auto* panel = m_parts.innerPanel;
    m_parts.portraitImg =
        addImage(m_parts.halfBodyImg, known ? shown.queryStr("img") : kUnknownPortrait, unplaced().z(1));
    m_parts.qualityImg = addImage(m_parts.halfBodyImg,
                                  Adventurer::getQualityImgPath(shown.queryInt("quality")), unplaced().z(2));
    const std::string colour = qualityColour(shown.queryStr("quality"));
    const std::string level = candidate || !known ? "Lv.1" : "Lv." + std::to_string(shown.queryInt("level"));
    m_parts.levelText = addText(panel, level, {colour, kHeaderSize}, unplaced().z(2));
    m_parts.nameText = addText(panel, shown.queryStr("name"), {colour, kHeaderSize}, unplaced().z(2));
    return colour;
}

void PubAdventurerInfoForm::fillAttributes(const Adventurer& shown, bool candidate,
                                           const std::string& colour) {
    auto* panel = m_parts.innerPanel;
    // Without this a second fill would leave six entries, three of them from the earlier one.
    m_parts.attrItems.clear();
    for (const AttributeRow& row : kAttributeRows) {
        const int value = shown.queryInt(candidate ? row.candidateKey : row.teammateKey);
        auto* item = add<AttrItem>(panel, unplaced().z(3), "recruit_dikuang.png", row.icon, tr(row.nameKey),
                                   "brown_1", std::to_string(value), colour);
        m_parts.attrItems.push_back(item);
    }
}

/// The main occupation and the stunt.
void PubAdventurerInfoForm::fillOccupation(const Adventurer& shown) {
    auto* panel = m_parts.innerPanel;
    m_parts.occHeadingImg = addImage(panel, "recruit_zhuzhiye.png", unplaced().z(4));
    m_parts.occSeparator =
        attach(panel, createInst<gui::SpliceImageWith1>(getRoot(), "all_shengluexian.png", kSeparatorArea),
               unplaced().z(5));
    m_parts.occIcon =
        addImage(panel, Adventurer::getOccImgPath(shown.queryInt("occ"), true), unplaced().z(6));
    // The record holds the occupation as a number but the table is keyed by text, so 3 is looked
    // up as "3". The stunt below is read as text already.
    const Json::Value& occ = json::at(tables().occInfo(), std::to_string(shown.queryInt("occ")));
    // The z passed is the name's, and the description takes the next one, here 7 and 8.
    addNameAndText(json::asString(occ, "occ"), "red_2", json::asString(occ, "occInfo"), 7,
                   m_parts.occNameText, m_parts.occInfoText);
    const Json::Value& stunt = json::at(tables().skillBuff(), shown.queryStr("stunt"));
    addNameAndText(json::asString(stunt, "name"), "red_2", json::asString(stunt, "detail"), 8,
                   m_parts.stuntNameText, m_parts.stuntDetailText);
}

/// The sub-occupation and its skill.
void PubAdventurerInfoForm::fillSubOccupation(const Adventurer& shown) {
    auto* panel = m_parts.innerPanel;
    m_parts.subOccHeadingImg = addImage(panel, "recruit_fuzhiye.png", unplaced().z(10));
    m_parts.subOccSeparator =
        attach(panel, createInst<gui::SpliceImageWith1>(getRoot(), "all_shengluexian.png", kSeparatorArea),
               unplaced().z(11));
    m_parts.subOccIcon =
        addImage(panel, Adventurer::getSubOccImgPath(shown.queryInt("subOcc"), true), unplaced().z(12));
    // One table row supplies both pairs: the occupation at z 13 and 14, its skill at 15 and 16.
    const Json::Value& subOcc = json::at(tables().subOcc(), std::to_string(shown.queryInt("subOcc")));
    addNameAndText(json::asString(subOcc, "occName"), "blue_2", json::asString(subOcc, "occDetail"), 13,
                   m_parts.subOccNameText, m_parts.subOccDetailText);
    addNameAndText(json::asString(subOcc, "skillName"), "blue_2", json::asString(subOcc, "skillDetail"), 15,
                   m_parts.skillNameText, m_parts.skillDetailText);
}

/// The growth rate, which no layout moves.
void PubAdventurerInfoForm::fillGrowth(const Adventurer& shown) {
    auto* panel = m_parts.innerPanel;
    // Positions are cut to whole pixels. On a panel of 718 by 424 the row stands at y 42, with the
    // icon at x 473, the caption starting at 488 and the value at 646.
    const Size size = panel->getContentSize();
    const float y = static_cast<int>(size.height * 0.1f);
    addImage(panel, "all_chengzhang.png", at(static_cast<int>(size.width * 0.66f), y).z(5));
    addText(panel, tr("item419"), {"brown_1", kGrowthSize},
            at(static_cast<int>(size.width * 0.68f), y).anchor(kLeft).z(5));
    addText(panel, formatTwoDecimals(shown.queryFloat("totalRate")), {"green_1", kGrowthSize},
            at(static_cast<int>(size.width * 0.9f), y).z(5));
}

/// The recruit button, which only a candidate's card shows, with the price in silver or prestige.
void PubAdventurerInfoForm::fillRecruitButton(bool candidate) {
    // A teammate's card gets the button too, hidden and with an empty price text, so that
    // recruitBtn and costText are set in both variants when layout runs.
    m_parts.recruitBtn = addButton(m_board, "recruit_zhaomu1.png", unplaced().z(4).visible(candidate));
    const std::optional<pub::Price> price =
        candidate && adventurer ? std::optional(pub::priceOf(*adventurer)) : std::nullopt;
    m_parts.costText = addText(m_parts.recruitBtn, price ? std::to_string(price->amount) : "",
                               {"white_1", kCostSize}, unplaced().z(1).visible(price.has_value()));
    // Without a price the button gets neither a currency icon nor a click handler.
    if (!price) return;
    addImage(m_parts.recruitBtn, price->icon, at(kCostIconX, m_parts.recruitBtn->getHeight() / 2).z(1))
        ->stretchTo(kCostIconSize);
    m_parts.recruitBtn->bindEvtClick(this, &PubAdventurerInfoForm::onRecruitBtnClicked);
}

void PubAdventurerInfoForm::addNameAndText(const std::string& name, const char* nameFont,
                                           const std::string& text, int z, FontText*& nameWidget,
                                           FontText*& textWidget) {
    auto* panel = m_parts.innerPanel;
    nameWidget = addText(panel, name + "-", {nameFont, kSectionSize}, unplaced().z(z));
    textWidget = addText(panel, text, {"brown_1", kSectionSize}, unplaced().z(z + 1));
    textWidget->setFontFrame(kDescriptionFrame);
    // The first line leaves room for the name, and a pixel more.
    const int room = static_cast<int>(nameWidget->getContentSize().width);
    textWidget->setFirstEmpty(room >= 2 ? room + 1 : std::max(room, 0));
    textWidget->setTextArea(kDescriptionWidth);
}

// Recruiting

void PubAdventurerInfoForm::onRecruitBtnClicked() {
    // PubForm::onPubInfo clears this flag with each new list. While it is clear, a tap gives a tip
    // and sends nothing.
    if (!thePlayer().m_pubCardFlag) return gui::showTipID("recruit14");
    // The candidate may have gone since the button was built, so it is tested before it is
    // dereferenced. canPayFor shows its own tip when the money is short.
    if (!adventurer || !pub::canPayFor(*adventurer)) return;
    if (pub::isTeamFull(thePlayer().currentTeam())) return gui::showTipID("recruit04");
    // The hand is put away only after the request has gone out, so a tap refused by the checks
    // above leaves it in place.
    thePlayer().recruitPartner(pubIndex);
    if (tutorial::isAt(kRecruitTutorialStep)) m_guide.close();
}

// Looks at no argument: a recruit announced while the card is open closes it.
void PubAdventurerInfoForm::onRecuritedSucc() {
    dispose();
}
