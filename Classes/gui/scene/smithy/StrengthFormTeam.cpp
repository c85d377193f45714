// The strengthening form's strip of heads and the four slots of the chosen teammate.
#include <algorithm>

#include "Classes/entity/Adventurer.h"
#include "Classes/entity/EquipItem.h"
#include "Classes/entity/Strength.h"
#include "Classes/entity/Team.h"
#include "Classes/gui/Screen.h"
#include "Classes/gui/ShrinkToFit.h"
#include "Classes/gui/scene/smithy/SmithyLook.h"
#include "Classes/gui/scene/smithy/StrengthForm.h"
#include "Classes/gui/widget/EquipBar.h"
#include "tarsex/tarsex_gui/controls/FontText.h"
#include "tarsex/tarsex_gui/controls/ScrollView.h"

namespace {

constexpr float kHeadGapX = 7;
constexpr float kHeadGapY = 12;
/// The strip always shows at least this many heads, blank ones for want of teammates.
constexpr int kShownHeads = 3;
// With three heads shown, the strip is 7 + 3 * (105 + 7) = 343 wide.
constexpr float kSlotWidth = 105;
// As wide as the heads that it shows at a time and the gaps before them, so that no sliver of the next
// shows at its end.
constexpr Size kStripSize{kHeadGapX + kShownHeads * (kSlotWidth + kHeadGapX), 154};
/// A chosen head is scrolled to stand third from the left.
constexpr int kHeadsBeforeChosen = 2;
/// Small enough for a name to stay under its own head or slot.
constexpr int kHeadNameSize = 16;
constexpr int kNameSize = 18;

/// What the slots hold, weapon to boots, and what an empty one says.
constexpr const char* kEmptySlotKeys[StrengthForm::kSlots] = {"item238", "item239", "item240", "item241"};

// Sorts a copy, so the team keeps its own order. A head's index is a position in this order, so
// whoever turns an index into a teammate must go through this function and not the team's own
// list.
std::vector<Teammate*> sortedTeam() {
    std::vector<Teammate*> team = thePlayer().currentTeam().teammates();
    std::ranges::sort(team, TeammateSort{});
    return team;
}

// Counts on the four worn types following one another from ITEM_TYPE_WEAPON in the order of the
// slots. Null means an empty slot.
EquipItem* wornIn(const Teammate* teammate, int slot) {
    return teammate->getEquipItem(ITEM_TYPE_WEAPON + slot);
}

}  // namespace

// Needs the panel and the slots to be built already, because filling the first head also chooses
// that teammate and writes to both.
void StrengthForm::update() {
    const Size board = m_board->getContentSize();
    m_teammateView = add<gui::ScrollView>(m_board, at(board.width * 0.24f + 10, board.height * 0.76f),
                                          kStripSize.width, kStripSize.height, 1);
    m_teammateView->m_iDirection = gui::SCROLL_HORIZONTAL;
    m_teammateView->m_fGapX = kHeadGapX;
    m_teammateView->m_fGapY = kHeadGapY;
    // The panel starts hidden with its "no equipment" text showing. With an empty team no head is
    // filled and it stays that way.
    setPlanelVisible(false);
    m_teammateView->bindEvtOnHidePart(this, &StrengthForm::onItemMoved);

    const std::vector<Teammate*> team = sortedTeam();
    // One teammate gives three heads, two of them blank, and five give five. Blank heads get no
    // click handler, since fillHead is what binds it.
    const int heads = std::max(kShownHeads, static_cast<int>(team.size()));
    std::vector<gui::Widget*> items;
    for (int i = 0; i < heads; ++i) {
        auto* head = createInst<EquipBar>(getRoot());
        if (i < std::ssize(team)) fillHead(head, team[i], i);
        // Pushed in sorted order, so that m_teammateBars[i] belongs to sortedTeam()[i].
        // setSelectTeammate relies on this pairing.
        m_teammateBars.push_back(head);
        items.push_back(head);
    }
    m_teammateView->setItems(items);
    if (m_teammateView->itemNum() > kShownHeads) m_teammateView->moveToItem(0);
}

// Dresses one head for its teammate. The head at position 0 is also made the first choice, which
// fills the slots and the panel.
void StrengthForm::fillHead(EquipBar* head, Teammate* teammate, int position) {
    head->setQuality(Adventurer::getSmallerQualityImgPath(teammate->queryInt("quality")));
    head->setImage(teammate->queryStr("icon").c_str(), 1);
    const std::string name = teammate->queryStr("name");
    head->setNameText(true, qualityColour(teammate->queryStr("quality")), name, kHeadNameSize);
    // A long name would run into the next head's: keep it to its own head's width.
    for (const auto& child : head->getChildren()) {
        // The label is found among the head's children by its text, so this has to come after
        // setNameText.
        if (auto* words = dynamic_cast<FontText*>(child.get()); words && words->getText() == name)
            shrinkToFit(words, head->getWidth());
    }
    head->m_index = position;
    head->bindEvtClick(this, &StrengthForm::onHeadClick);
    if (teammate->queryInt("isSuper") == 1) head->setIsSuper(true);
    if (position != 0) return;
    m_selectedPID = teammate->queryStr("pID");
    // Must be set before setEquipItem below: while the index is still -1, setEquipPlanel would
    // stop before the name and price.
    m_selectedTeammate = 0;
    head->setSelect(true);
    setPlanelVisible(isPutonEquip(teammate));
    setEquipItem(teammate);
}

void StrengthForm::onHeadClick(BaseObject* sender, const vek::EventArg&) {
    if (m_busy) return;
    // Lets setEquipItem pick the first worn piece of the new teammate. Otherwise the slot chosen
    // for the former one would be kept, even if it is empty here.
    m_selectedSlot = -1;
    const std::vector<Teammate*> team = sortedTeam();
    for (EquipBar* head : m_teammateBars) head->setSelect(false);
    auto* clicked = static_cast<EquipBar*>(sender);
    clicked->setSelect(true);
    const int position = clicked->m_index;
    // The heads are built once but the team is read anew on each click, so an index can lie past
    // the end of a team that has shrunk.
    if (position < 0 || position >= std::ssize(team)) return;
    Teammate* teammate = team[position];
    if (isPutonEquip(teammate)) {
        setPlanelVisible(true);
    } else {
        setPlanelVisible(false);
        setEquipHide();
    }
    m_selectedPID = teammate->queryStr("pID");
    // Hidden before the slots are filled, because updatePanel shows the frame again only when it
    // finds a piece to mark.
    m_selectFrame->setVisible(false);
    setEquipItem(teammate);
    m_selectedTeammate = position;
}

// Does the work of a head click from code, and scrolls the head into view. The loop runs on after
// the match so that the later heads are deselected too. A teammate who is not in the strip leaves
// no head selected and the slots and panel as they were.
void StrengthForm::setSelectTeammate(Teammate* teammate) {
    const std::vector<Teammate*> team = sortedTeam();
    for (int i = 0; i < std::ssize(team) && i < std::ssize(m_teammateBars); ++i) {
        EquipBar* head = m_teammateBars[i];
        head->setSelect(false);
        if (team[i] != teammate) continue;
        if (isPutonEquip(teammate)) {
            setPlanelVisible(true);
        } else {
            setPlanelVisible(false);
            setEquipHide();
        }
        head->setSelect(true);
        m_selectedPID = teammate->queryStr("pID");
        m_selectFrame->setVisible(false);
        m_selectedSlot = -1;
        setEquipItem(teammate);
        m_selectedTeammate = i;
        // The head at index 4 scrolls the strip to item 2 and so stands third. Indexes 0 to 2 do
        // not scroll it.
        if (const int k = m_teammateView->getIndex(head); k > kHeadsBeforeChosen)
            m_teammateView->moveToItem(k - kHeadsBeforeChosen);
    }
}

// Fills the four slots from what the teammate wears, then the panel from the chosen slot. Callers
// set m_selectedSlot to -1 first when they want the first worn piece chosen.
void StrengthForm::setEquipItem(Teammate* teammate) {
    if (!teammate) return;
    for (int slot = 0; slot < kSlots; ++slot) {
        EquipBar* bar = m_equipBars[slot];
        if (const EquipItem* item = wornIn(teammate, slot)) {
            bar->setTextVisible(false);
            bar->setEquipItem(item);
            bar->setNameText(true, qualityColour(item->queryStr("quality")), item->getNameWithUpLevel(),
                             kNameSize);
            // Only the first worn piece passes this test. With slots 1 and 3 filled, slot 1 is
            // chosen and slot 3 leaves it so.
            if (m_selectedSlot == -1) m_selectedSlot = slot;
        } else {
            bar->setEquipItem(nullptr);
            bar->setEquipText(tr(kEmptySlotKeys[slot]));
            bar->setNameText(false, "", "", kNameSize);
        }
    }
    // Comes after the loop because updatePanel reads the piece back from the slot's bar.
    updatePanel();
}

void StrengthForm::onEquipBarClick(BaseObject* sender, const vek::EventArg&) {
    if (m_busy) return;
    const auto found = std::ranges::find(m_equipBars, sender);
    if (found != m_equipBars.end()) choosePiece(static_cast<int>(found - m_equipBars.begin()));
}

// The slot must be within 0 to kSlots - 1, as it indexes the array unchecked. An empty slot
// changes nothing, so the piece chosen before stays on the panel.
void StrengthForm::choosePiece(int slot) {
    const EquipBar* bar = m_equipBars[slot];
    const auto* item = dynamic_cast<const EquipItem*>(bar->getItem());
    if (!item) return;
    place(m_selectFrame, at(whole(bar->getPosition() - Vec2{0, 10})).visible(true));
    m_selectedEquipBar->setEquipItem(item);
    m_selectedSlot = slot;
    setEquipPlanel(item);
}

// Goes with setPlanelVisible(false) and clears what that leaves out: the attribute labels, the
// name and the maximum text. The values are emptied as well, so that no old numbers come back when
// the widgets are next shown.
void StrengthForm::setEquipHide() {
    for (int i = 0; i < kAttributeRows; ++i) {
        m_attrLabels[i]->setVisible(false);
        m_nextAttrLabels[i]->setVisible(false);
        m_attrValues[i]->setText("");
        m_nextAttrValues[i]->setText("");
    }
    m_costText->setVisible(false);
    m_nameText->setVisible(false);
    m_maxLevelText->setVisible(false);
    m_selectedEquipBar->setEquipItem(nullptr);
    setEquipPlanel(nullptr);
}

bool StrengthForm::isPutonEquip(const Teammate* teammate) {
    if (!teammate) return false;
    for (int slot = 0; slot < kSlots; ++slot) {
        if (wornIn(teammate, slot)) return true;
    }
    return false;
}

Teammate* StrengthForm::firstWearer() {
    const std::vector<Teammate*> team = sortedTeam();
    const auto found = std::ranges::find_if(team, isPutonEquip);
    return found != team.end() ? *found : nullptr;
}

void StrengthForm::chooseStrengthenablePiece() {
    for (Teammate* teammate : sortedTeam()) {
        if (const int slot = Strength::strengthenableSlot(*teammate); slot >= 0) {
            // The teammate comes first: this fills the bars that choosePiece reads and chooses the
            // first worn piece, which choosePiece then replaces with the one that can be
            // strengthened.
            setSelectTeammate(teammate);
            return choosePiece(slot);
        }
    }
    // With nothing to strengthen, a piece already on the panel stays chosen. Only an empty panel
    // moves to the first wearer.
    if (!panelItem()) {
        if (Teammate* wearer = firstWearer()) setSelectTeammate(wearer);
    }
}

void StrengthForm::onItemMoved(BaseObject*, const gui::SCHideArg& arg) {
    switch (arg.part) {
        case gui::SCHideArg::BEFORE_START:
            // Each arrow tells that heads lie out of view on its side. The count keeps the left
            // one hidden when the strip holds no more than the three heads it shows.
            m_leftArrow->setVisible(m_teammateView->itemNum() > kShownHeads);
            m_rightArrow->setVisible(false);
            break;
        case gui::SCHideArg::AFTER_END:
            m_leftArrow->setVisible(false);
            m_rightArrow->setVisible(true);
            break;
        case gui::SCHideArg::BOTH_ENDS:
            m_leftArrow->setVisible(true);
            m_rightArrow->setVisible(true);
            break;
        case gui::SCHideArg::NEITHER_END:
            m_leftArrow->setVisible(false);
            m_rightArrow->setVisible(false);
            break;
    }
}
