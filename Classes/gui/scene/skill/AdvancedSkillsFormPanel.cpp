// The teammate strip and the advance panel of the skills form.
#include <algorithm>
#include <cstdio>
#include <ranges>
#include <tuple>

#include "Classes/entity/Kitbag.h"
#include "Classes/entity/Team.h"
#include "Classes/gui/Screen.h"
#include "Classes/gui/scene/skill/AdvancedSkillsForm.h"
#include "Classes/gui/scene/skill/AdventurerItem.h"
#include "Classes/gui/scene/skill/ScrollsItem.h"
#include "Classes/gui/scene/skill/SkillItem.h"
#include "tarsex/serializers/JsonAccess.h"
#include "tarsex/tarsex_gui/controls/ScrollView.h"
#include "tarsex/tarsex_utils/VekString.h"

namespace {

/// The strip never shows fewer cells than this; blank ones fill it up.
constexpr int kLeastCells = 3;
// Space between the scroll's name and the held/needed count that fillScroll sets to its right.
constexpr float kCountGap = 2;
/// An officer's sailing skill raises a chance that the record keeps in hundredths of a percent.
constexpr int kOfficer = 3;

Team& team() {
    return thePlayer().currentTeam();
}

// Turns hundredths into a number with one decimal: 150 becomes "1.5" and 1234 becomes "12.3". It
// adds no percent sign.
std::string percentOf(int hundredths) {
    char text[32];
    std::snprintf(text, sizeof text, "%.1f", hundredths / 100.0f);
    return text;
}

}  // namespace

// Unequal keys put a first only if a has the target key, so two teammates who both lack it compare
// as equal. That keeps this a valid ordering, and lets the stable sort leave them in team order.
// With target 2, occupations 1, 2 (quality 3), 3, 2 (quality 5) come out as 2 (quality 5), 2
// (quality 3), 1, 3.
bool SkillSorter::operator()(const Teammate* a, const Teammate* b) const {
    const char* key = byOcc ? "occ" : "subOcc";
    const int ka = a->queryInt(key);
    const int kb = b->queryInt(key);
    if (ka != kb) return ka == targetOcc;
    return ka == targetOcc && a->queryInt("quality") > b->queryInt("quality");
}

// The strip

void AdvancedSkillsForm::fillStrip() {
    // Sorts the team itself. The vector below is a copy, so bringing a preferred occupation to the
    // front reorders the strip and not the team.
    team().teamSort();
    std::vector<Teammate*> order = team().teammates();
    if (m_hasPreferredOcc == 1) std::ranges::stable_sort(order, SkillSorter{m_preferredOcc, m_isFightSkill});

    gui::ScrollView::Items cells;
    std::vector<AdventurerItem*> named;
    for (const Teammate* teammate : order) {
        named.push_back(makeCell(teammate->queryStr("pID")));
        cells.emplace_back(named.back());
    }
    // The names share one size, the one at which the longest fits under its portrait.
    if (!named.empty()) {
        // An empty range has no minimum, hence the check above. With fitted sizes 22, 18 and 20,
        // all the names are set to 18.
        const int size = std::ranges::min(named | std::views::transform(&AdventurerItem::nameSize));
        for (AdventurerItem* cell : named) cell->setNameSize(size);
    }
    // Fillers go in after the teammates, so any real cell stands before them. They get no id and
    // no click handler here; with one teammate, two are added.
    while (std::ssize(cells) < kLeastCells) {
        auto* filler = createInst<AdventurerItem>(getRoot());
        filler->setLive(false);
        cells.emplace_back(filler);
    }
    m_parts.adventurerList->clear();
    m_parts.adventurerList->setItems(cells);
    if (order.empty()) return;

    // The team has at least one member here, so cell 0 is a teammate's and not a filler. Each
    // rebuild therefore moves the selection back to the front of the strip, which is how a
    // preferred occupation ends up selected.
    m_parts.adventurerList->moveToItem(0);
    auto* first = m_parts.adventurerList->itemAt<AdventurerItem>(0);
    first->setClickFrame(true);
    setSkillItem(first->m_itemId);
    setAdSkillItem(m_isFightSkill);
}

// Makes a live cell for one teammate. Setting the id also fits the name, so fillStrip can read
// nameSize() as soon as this returns.
AdventurerItem* AdvancedSkillsForm::makeCell(const std::string& pID) {
    auto* cell = createInst<AdventurerItem>(getRoot());
    cell->setAdvImg(pID);
    cell->moveReceiver = false;  // a drag that starts on a cell scrolls the strip
    cell->bindEvtClick(this, &AdvancedSkillsForm::onAdvItemClicked);
    return cell;
}

void AdvancedSkillsForm::onAdvItemClicked(BaseObject* sender, const vek::EventArg&) {
    // The cast holds because makeCell alone binds this handler, and it binds it to AdventurerItem
    // cells.
    selectCell(*static_cast<AdventurerItem*>(sender));
}

// Clears the frame of every cell, fillers included, so no record of the previously framed cell is
// needed. setSkillItem must run before setAdSkillItem, which looks up its teammate by the
// m_selectedPID that the former stores.
void AdvancedSkillsForm::selectCell(AdventurerItem& cell) {
    gui::ScrollView& strip = *m_parts.adventurerList;
    for (int i = 0; i < strip.itemNum(); ++i) strip.itemAt<AdventurerItem>(i)->setClickFrame(false);
    cell.setClickFrame(true);
    setSkillItem(cell.m_itemId);
    setAdSkillItem(m_isFightSkill);
}

// An arrow shows on the side where the strip reports hidden cells. Each case sets both arrows, so
// nothing is left over from the previous report; their endless blinking runs apart from this.
void AdvancedSkillsForm::onAdvPageMoved(BaseObject*, const gui::SCHideArg& arg) {
    switch (arg.part) {
        case gui::SCHideArg::BEFORE_START:
            m_parts.leftArrow->setVisible(true), m_parts.rightArrow->setVisible(false);
            break;
        case gui::SCHideArg::AFTER_END:
            m_parts.leftArrow->setVisible(false), m_parts.rightArrow->setVisible(true);
            break;
        case gui::SCHideArg::BOTH_ENDS:
            m_parts.leftArrow->setVisible(true), m_parts.rightArrow->setVisible(true);
            break;
        case gui::SCHideArg::NEITHER_END:
            m_parts.leftArrow->setVisible(false), m_parts.rightArrow->setVisible(false);
            break;
    }
}

// The id is checked before anything changes, so after a failed lookup the selection and both cells
// still agree on the earlier teammate.
void AdvancedSkillsForm::setSkillItem(std::string pID) {
    if (!team().getTeamateByID(pID)) return;
    m_selectedPID = pID;
    m_parts.fightSkillCell->setSkillItem(pID, true);
    m_parts.sailSkillCell->setSkillItem(pID, false);
}

// The advance panel

void AdvancedSkillsForm::setAdSkillItem(bool fighting) {
    // Stored first, because the fill helpers below choose the skill by this member and not by a
    // parameter. It is stored even when no teammate is found, so the choice of skill holds for the
    // next one shown.
    m_isFightSkill = fighting;
    const Teammate* teammate = team().getTeamateByID(m_selectedPID);
    if (!teammate) return;

    const std::string reel = teammate->getSkillReel(fighting);
    const int held = thePlayer().m_kitbag->getGoodsItemCount(reel);
    fillAdvanceButton(*teammate);
    fillScroll(*teammate, reel, held);

    if (fighting) {
        m_parts.classText->setText(
            json::asString(tables().quality(), teammate->queryStr("quality"), "name2") +
            Adventurer::getOcc(teammate->queryInt("occ")));
        m_parts.classText->setKey(qualityColour(teammate->queryStr("quality")));
    } else {
        m_parts.classText->setText(Adventurer::getSubOcc(teammate->queryInt("subOcc")));
        // Both skills share this text, so the quality colour of the fighting branch has to be
        // replaced here.
        m_parts.classText->setKey("white_1");
    }
    m_parts.needLevelText->setText(std::to_string(teammate->getAdvLevelNeed(fighting)));
    m_parts.needLevelText->setKey(teammate->isLevelSatisfied(fighting) ? "green_1" : "red_1");
    fillSkillLines(*teammate);
    showMaxLevel(teammate->isSkillLevelMax(fighting));
}

// Sets the button to one of three states: disabled, advance with scrolls in hand, or advance with
// gold. A missing scroll does not disable it; a level too low or a skill at its maximum does.
void AdvancedSkillsForm::fillAdvanceButton(const Teammate& teammate) {
    const bool enabled =
        teammate.isLevelSatisfied(m_isFightSkill) && !teammate.isSkillLevelMax(m_isFightSkill);
    m_parts.advanceBtn->setEnable(enabled);
    const bool buysScrolls = enabled && !teammate.isReelCountSatisfied(m_isFightSkill);
    m_parts.advanceBtn->setPicture(buysScrolls ? "skill_jbjinjie.png" : "skill_jinjie.png");
    // More than display: onAdvancedClicked asks for gold only while this text is visible. The
    // early return below may leave an old price in it, which does no harm while it is hidden.
    m_advanceCostText->setVisible(buysScrolls);
    if (!buysScrolls) return;
    const int price = json::asInt(tables().item(), teammate.getSkillReel(m_isFightSkill), "money");
    // onAdvancedClicked parses this text back with std::stoi to get the price, so it must stay a
    // bare number, without a separator or unit. A count of 3 at 50 each gives "150".
    m_advanceCostText->setText(std::to_string(teammate.getAdvancedSkillReelCount(m_isFightSkill) * price));
}

void AdvancedSkillsForm::fillScroll(const Teammate& teammate, const std::string& reel, int held) {
    m_parts.scrollsItem->setScrollsItem(reel);
    m_parts.scrollNameText->setText(json::asString(tables().item(), reel, "name"));
    m_parts.scrollNameText->setKey("white_1");
    m_scrollOccIcon->setPicture(m_isFightSkill
                                    ? Adventurer::getOccImgPath(teammate.queryInt("occ"), true)
                                    : Adventurer::getSubOccImgPath(teammate.queryInt("subOcc"), true));

    FontText* count = m_parts.scrollCountText;
    count->setText("(" + std::to_string(held) + "/" +
                   std::to_string(teammate.getSkillReelNum(m_isFightSkill)) + ")");
    // Measured after the name is set, since the count follows the name's right edge. A name that
    // starts at 100 and is 80 wide puts the count at 182.
    const Rect name = m_parts.scrollNameText->boundingBox();
    place(count, at(name.minX() + name.size.width + kCountGap, name.minY()).anchor(kBottomLeft));
    count->setKey(teammate.isReelCountSatisfied(m_isFightSkill) ? "green_1" : "red_1");
}

void AdvancedSkillsForm::fillSkillLines(const Teammate& teammate) {
    if (m_isFightSkill) {
        m_parts.levelText->setText(tr("item86") + teammate.queryStr("stL") + " " +
                                   teammate.getSkillBuffStr());
        m_parts.curEffectText->setText(tr("item218") + " +" + teammate.queryStr("upsStr"));
        m_parts.nextEffectText->setText(tr("item218") + " +" + teammate.queryStr("nUpsStr"));
        m_parts.detailText->setText(
            json::asString(tables().skillBuff(), teammate.queryStr("stunt"), "detail"));
        return;
    }
    const int subOcc = teammate.queryInt("subOcc");
    const Json::Value& skill = json::at(tables().subOcc(), std::to_string(subOcc));
    // The officer's values are converted through percentOf; the other sub-occupations show the
    // record's text unchanged.
    const bool inPercent = subOcc == kOfficer;
    const std::string now = inPercent ? percentOf(teammate.queryInt("aStV")) : teammate.queryStr("aStV");
    const std::string next = inPercent ? percentOf(teammate.queryInt("aStNV")) : teammate.queryStr("aStNV");
    m_parts.levelText->setText(tr("item86") + teammate.queryStr("aStL") + " " + teammate.getSubSkillStr());
    for (auto [line, value, fontKey] : {std::tuple{m_parts.curEffectText, now, "white_1"},
                                        std::tuple{m_parts.nextEffectText, next, "green_1"}}) {
        // The template is read anew for each line, because replace() changes the text in place and
        // the marker would be gone for the second value. With 150 for an officer, the marker
        // becomes "1.5".
        std::string text = json::asString(skill, "skillAtk");
        vek::VekString::replace(text, "*tag1*", value);
        line->setText(text);
        line->addTagText(value, fontKey);
    }
    m_parts.detailText->setText(json::asString(skill, "skillDetail"));
}

// Sets visibility both ways, so going from a maxed skill to one that can still advance brings the
// requirement lines back. fillScroll has already written their texts, even if they end up hidden.
void AdvancedSkillsForm::showMaxLevel(bool atMax) {
    m_parts.maxLevelText->setVisible(atMax);
    for (gui::Widget* widget : std::initializer_list<gui::Widget*>{
             m_parts.needLevelCaption, m_parts.needLevelText, m_parts.scrollCountText, m_parts.scrollNameText,
             m_parts.scrollCaption}) {
        widget->setVisible(!atMax);
    }
}
