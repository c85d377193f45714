/*
 * Builds the frame and the teammate page of the form, and handles paging between teammates and
 * moving equipment on and off them. `init` builds the shared widgets, then one of two right-hand
 * pages by `m_isPackage`. `setTeamateInfo` rebuilds the panels, while `onChangePage` reuses them
 * and refills the middle one. Both keep `m_curTeammate`, `m_teammateIndex` and `m_equipBars` in
 * step. Clicks and drops on equipment end in a request to `m_curTeammate`, and the form redraws
 * itself when the matching event arrives.
 */
#include "Classes/gui/scene/teammate/TeammateInfoForm.h"

#include <algorithm>

#include "Classes/entity/EquipItem.h"
#include "Classes/entity/Kitbag.h"
#include "Classes/entity/Team.h"
#include "Classes/entity/Warehouse.h"
#include "Classes/gui/FeatureLevel.h"
#include "Classes/gui/Screen.h"
#include "Classes/gui/widget/BagGrid.h"
#include "Classes/gui/widget/EquipBar.h"
#include "Classes/gui/widget/GoldAndSilverBar.h"
#include "Classes/gui/widget/PanelItem.h"
#include "tarsex/tarsex_gui/controls/PageView.h"
#include "tarsex/tarsex_gui/controls/SpliceImageWith9.h"

namespace {

constexpr Size kInnerFrameSize{944, 576};
constexpr Size kBagAreaSize{468, 554};
constexpr Size kTeamPageSize{450, 530};
constexpr Vec2 kTeamPagePlace{247, 320};
// The panels are 442 points wide: with this gap the next page starts at the view's edge, and none of it
// shows.
constexpr int kTeamPageGapX = 4;
constexpr int kTeamPageGapY = 10;
constexpr int kTopRowDrop = 16;
constexpr int kBarInset = 80;
constexpr int kStrengthenGap = 100;
/// Values of `Player::m_equipGuideStep`: the harbour has pointed its finger at the bag; the bag was opened.
constexpr const char* kEquipGuideShown = "2";
constexpr const char* kEquipGuideDone = "3";
constexpr int kPanelZ = 5;
constexpr int kDragIconZ = 5;

/// The page of the middle panel, when the teammate has neighbours to swipe to.
constexpr int kMiddlePage = 1;
// The number of panels when there are neighbours, the middle one included: pages 0, 1 and 2.
constexpr int kSidePanels = 3;

// Where the detail panel of a worn piece stands, from the slot's place and size.
constexpr float kSlotPanelShare = 0.4f;
constexpr int kSlotPanelLeft = 20;
constexpr int kSlotPanelRaise = 140;

// At 102 the lesson waits for the item panel's button. `onEquipPuton` moves the step to 103, and
// `onUpdataPutonEquip` carries the lesson on from there. At 101 `onEquipMove` returns at once.
constexpr int kTutorialPutOn = 102;
constexpr int kTutorialPutOnSent = 103;
constexpr int kTutorialNoDrags = 101;

constexpr const char* kSlotCaptions[] = {"item238", "item239", "item240", "item241"};

// Asks the player afresh at each call, so no reference to a team outlives a change of the current
// one.
Team& team() {
    return thePlayer().currentTeam();
}

// Cuts towards zero: 99.9 gives 99, and -0.5 gives 0.
int truncated(float value) {
    return static_cast<int>(value);
}

}  // namespace

TeammateInfoForm::TeammateInfoForm(gui::Root* root, bool isPackage, std::string teammateResID)
    : WoodForm(root), m_isPackage(isPackage), m_teammateResID(std::move(teammateResID)) {
    // The count that `onEquipTakeoff` and `onEquipMoveEnd` hold against the bag's size to see
    // whether a cell is free.
    m_usedCellCount = thePlayer().m_warehouse->getUseCount();
    clickTarget = true;
}

TeammateInfoForm::~TeammateInfoForm() {
    // The stunts' and sub-occupations' names are read again by the next screen that shows one.
    ConfigDataCenter::instance()->purgeSkillBuff();
    ConfigDataCenter::instance()->purgeSubOcc();
}

bool TeammateInfoForm::init() {
    WoodForm::init();
    m_titleImg->setVisible(false);
    // The shared widgets come before the page of either mode, since `setTeamateInfo` uses the item
    // panel, the page view and both foot buttons without a null check.
    buildFrame();
    buildTeamPage();
    if (m_isPackage) {
        packageInit();
    } else {
        upgradeInit();
    }

    // Listening starts once the widgets stand, because the handlers reach for the item panel, the
    // drag icon and the page view.
    listen(GBE_EQUIP_PUT_ON, &TeammateInfoForm::onUpdataPutonEquip);
    listen(GBE_EQUIP_TAKEN_OFF, &TeammateInfoForm::onUpdataTakeoffEquip);
    listen(GBE_BAG_ARRANGED, &TeammateInfoForm::ArrangeKitbagSuccess);
    listen(GBE_TEAMMATE_FIRED, &TeammateInfoForm::onFireTeammate);
    listen(GBE_EQUIP_BOUGHT, &TeammateInfoForm::onBuyPutonEquip);
    listen(GBE_BAG_CELLS_ADDED, &TeammateInfoForm::AddCellsCB);
    listen(GBE_ITEM_SOLD, &TeammateInfoForm::sellItemCB);
    listen(GBE_INVITATION_USED_IN_BAG, &TeammateInfoForm::onUseUpdata);
    listen(GBE_BAG_ITEM_USED, &TeammateInfoForm::onUseBOXUpdata);
    listen(GBE_SOUL_UPGRADED, &TeammateInfoForm::SoulUpCallBack);
    listen(GBE_TEAMMATE_LEFT_TEAM, &TeammateInfoForm::onTeamOut);
    // The harbour's finger at the bag has done its work once the bag is open.
    if (std::string& guide = thePlayer().m_equipGuideStep; guide == kEquipGuideShown) {
        // `guide` is a reference into the player, so the step itself moves from "2" to "3". A form
        // opened later finds "3" and leaves `m_openedByFinger` false.
        guide = kEquipGuideDone;
        m_openedByFinger = true;
    }
    return true;
}

void TeammateInfoForm::buildFrame() {
    const float W = m_board->getWidth();
    const float H = m_board->getHeight();
    m_innerFrame = addPanel(m_board, "all_di2_", kCornerEdgeAndCentre, kInnerFrameSize,
                            at(truncated(W * 0.5f), truncated(H * 0.46f)));

    // Added without a place first, since the place comes from its own size. With H 640 and a bar
    // of 200 by 40, the row is at 640 - 16 - 20 = 604 and the bar's centre at x 180. A button 100
    // wide then has its centre at 200 + 100 + 50 = 350. That leaves 20 points between the two, the
    // difference of the two constants, whatever the widths.
    m_goldSilverBar = add<gui::GoldAndSilverBar>(m_board, unplaced().z(1));
    const Size bar = m_goldSilverBar->getContentSize();
    const float topRow = H - kTopRowDrop - bar.height * 0.5f;
    place(m_goldSilverBar, at(bar.width * 0.5f + kBarInset, topRow).z(1));
    m_strengthenBtn =
        addButton(m_board, "all_qianghua2.png", unplaced().z(1), this, &TeammateInfoForm::onStgClicked);
    place(m_strengthenBtn,
          at(truncated(bar.width + kStrengthenGap + m_strengthenBtn->getWidth() * 0.5f), truncated(topRow))
              .z(1));

    // One panel serves bag items, worn pieces and empty slots alike, so its handlers are bound
    // once here and must find out from the form's state what it is showing.
    m_itemPanel = add<PanelItem>(m_board, unplaced().z(kPanelZ).hidden());
    m_itemPanel->bindEvtEquipTakeoff(this, &TeammateInfoForm::onEquipTakeoff);
    m_itemPanel->bindEvtEquipPuton(this, &TeammateInfoForm::onEquipPuton);
    m_itemPanel->m_useBtn->bindEvtClick(this, &TeammateInfoForm::onUseBtnClicked);
    m_itemPanel->m_advanceBtn->bindEvtClick(this, &TeammateInfoForm::onSoulUpBtnClicked);
    m_itemPanel->m_smithBtn->bindEvtClick(this, &TeammateInfoForm::onSmithBtnClicked);

    // Both foot buttons stand at this one place, as `showFireOrLeave` shows at most one of them.
    // `footLeft` is const, so `hidden()` leaves it unchanged for the first button.
    const Placement footLeft = at(truncated(W * 0.14f), truncated(H * 0.1f)).z(1);
    m_fireBtn = addButton(m_board, "team_jiegu.png", footLeft, this, &TeammateInfoForm::onFireBtnClicked);
    m_outBtn =
        addButton(m_board, "team_lidui.png", footLeft.hidden(), this, &TeammateInfoForm::onOutBtnClicked);
    m_cultivateBtn =
        addButton(m_board, "team_peiyanganniu.png", at(truncated(W * 0.38f), truncated(H * 0.1f)).z(1), this,
                  &TeammateInfoForm::onCultivateBtnClicked);
    // `onEquipMove` puts the item's own icon in before it makes this image visible.
    m_dragIcon = addImage(m_board, "npc_gun_1.png", unplaced().z(kDragIconZ).hidden());
    // Its rectangle is also the drop target that takes a worn piece off; resizing or moving it
    // changes where such a drop counts.
    m_bagArea = addPanel(m_board, "all_di4_", kCornerEdgeAndCentre, kBagAreaSize,
                         at(truncated(W * 0.74f - 4), truncated(H * 0.5f - 25)).z(1));
}

void TeammateInfoForm::buildTeamPage() {
    m_teamPageView =
        add<gui::PageView>(m_board, at(kTeamPagePlace).z(1), "all_dangqianye1.png", 1, 1, kTeamPageSize.width,
                           kTeamPageSize.height, kTeamPageGapX, kTeamPageGapY);
    m_teamPageView->bindEvtChangePage(this, &TeammateInfoForm::onChangePage);
    m_teamPageView->m_iClipMode = gui::CLIP_HORIZONTALLY;
}

// Coming, going and refreshing

void TeammateInfoForm::onActive(void*) {
    team().catchUpTraining();
    // The teammate shown has been dismissed on a screen above.
    if (!m_curTeammate && m_teamPageView->itemNum() > 0) return showNextTeammate();
    // An empty page view also comes here, even without a teammate: a page that holds no panels has
    // nobody to replace.
    update();
    if (TeamPanel* panel = shownPanel()) panel->setTeamateInfo(m_curTeammate, m_teamPageView->itemNum() > 1);
    lockButtonsByLevel();
}

// Called at each `onActive`. The flags are written both ways, so a feature that has opened since
// the last visit frees its button. Players without the limit are left alone.
void TeammateInfoForm::lockButtonsByLevel() {
    if (!thePlayer().getIsLimit()) return;
    m_fireBtn->disabled = isFeatureClosed("dismiss");
    m_outBtn->disabled = isFeatureClosed("dismiss");
    m_strengthenBtn->setEnable(!isFeatureClosed("intensify"));
    m_cultivateBtn->disabled = isFeatureClosed("train");
}

void TeammateInfoForm::entry() {
    WoodForm::entry();
    // Step 100 has a lesson of its own on this screen, so it goes before the hint at the exit
    // button.
    if (tutorial::isAt(100)) {
        onNewbieTask();
    } else if (m_openedByFinger && thePlayer().getIsNewbie()) {
        // The bag holds nothing for a lesson under way: a tutorial player is shown the way back to it.
        m_guide.explain(m_exitBtn, "newbie1");
    }
}

void TeammateInfoForm::Exit() {
    WoodForm::Exit();
}

// The form must outlive the call to the base, as `m_guide` is used after it. Step 104 ends only
// when the player leaves by this button.
void TeammateInfoForm::onExitBtnClicked(BaseObject* sender, const vek::EventArg& arg) {
    WoodForm::onExitBtnClicked(sender, arg);
    m_guide.close();
    if (tutorial::isAt(104)) tutorial::saveStep(105);
}

void TeammateInfoForm::update() {
    if (m_isPackage) {
        updatePackage();
    } else {
        updateUpgrade();
    }
}

// The answer of the widget's own handler is dropped: the form returns true for each touch that
// reaches it, and closes the item panel.
bool TeammateInfoForm::onTouchBegan(engine::Touch* touch) {
    gui::Widget::onTouchBegan(touch);
    hidePanel();
    return true;
}

// Only the highlight goes; `m_clickedCell` still names the cell afterwards. A caller about to
// destroy the cell clears it too, as `setTeamateInfo` does.
void TeammateInfoForm::hidePanel() {
    if (m_clickedCell) m_clickedCell->setSelect(false);
    m_itemPanel->setVisible(false);
}

void TeammateInfoForm::infoAppear(bool show) {
    m_itemPanel->runAction(show ? act::show() : act::hide());
}

void TeammateInfoForm::onMovePage(BaseObject*, const vek::EventArg&) {
    hidePanel();
}

// The teammate page

std::vector<Teammate*> TeammateInfoForm::sortedTeammates() const {
    std::vector<Teammate*> list = m_isPackage ? team().teammates() : team().seniorTeammates();
    std::ranges::stable_sort(list, TeammateSort{});
    return list;
}

// With neighbours the teammate is on page 1 of three, alone on page 0. Callers check for null, as
// the view may hold no panel.
TeamPanel* TeammateInfoForm::shownPanel() const {
    return m_teamPageView->itemAt<TeamPanel>(m_teamPageView->itemNum() > 1 ? kMiddlePage : 0);
}

// Builds one panel for a lone teammate, otherwise three, however long the list is. Only the middle
// one gets a teammate, an owner and a say in `m_equipBars`; the outer two give the swipe somewhere
// to go, and `onChangePage` then brings the view back.
void TeammateInfoForm::setTeamateInfo(Teammate* teammate) {
    if (!teammate) return;
    // The slots go with the panels, so nothing may keep pointing at one.
    hidePanel();
    m_clickedCell = nullptr;
    m_itemPanel->m_ownerLevel = teammate->queryInt("level");
    m_itemPanel->m_ownerOcc = teammate->queryInt("occ");

    const std::vector<Teammate*> list = sortedTeammates();
    const auto found = std::ranges::find(list, teammate->queryStr("pID"),
                                         [](const Teammate* each) { return each->queryStr("pID"); });
    if (found != list.end()) m_teammateIndex = static_cast<int>(found - list.begin());
    if (list.empty()) {
        // `m_equipBars` holds plain pointers into the panels, so it is emptied together with the
        // page view.
        m_curTeammate = nullptr;
        m_equipBars = {};
        m_teamPageView->clear();
        m_fireBtn->setVisible(false);
        m_outBtn->setVisible(false);
        return;
    }
    // A teammate missing from the list leaves the old index in force. With A, B, C and index 1,
    // losing B shows C, which has moved up. With index 2, losing C leaves two, and the clamp gives
    // 1, so B is shown.
    m_teammateIndex = std::clamp(m_teammateIndex, 0, static_cast<int>(list.size()) - 1);
    m_curTeammate = list[m_teammateIndex];

    // A page that is still gliding would turn to a neighbour of the old list.
    m_teamPageView->stopAllActions();
    m_teamPageView->getPanel()->stopAllActions();
    const bool alone = list.size() == 1;
    std::vector<gui::Widget*> panels;
    for (int i = 0; i < (alone ? 1 : kSidePanels); ++i) {
        auto* panel = createInst<TeamPanel>(getRoot(), "team_kongjian.png");
        if (alone || i == kMiddlePage) {
            panel->setTeamateInfo(m_curTeammate, !alone);
            panel->setOwner(this);
            // Goes the other way from what its name says: it copies the panel's slots into
            // `m_equipBars`. It is needed whenever another panel takes over.
            panel->setEquipBar(m_equipBars);
        }
        panels.push_back(panel);
    }
    m_teamPageView->setItems(panels);
    m_teamPageView->gotoPage(alone ? 0 : kMiddlePage);
    showFireOrLeave();
}

// Without a teammate both buttons are hidden.
void TeammateInfoForm::showFireOrLeave() {
    const bool super = m_curTeammate && m_curTeammate->queryInt("isSuper") == 1;
    m_fireBtn->setVisible(m_curTeammate && !super);
    m_outBtn->setVisible(super);
}

// A swipe lands on an outer page. Its direction picks the neighbour, the view returns to the
// middle page, and the middle panel is filled with that neighbour, so there is again a page on
// either side.
void TeammateInfoForm::onChangePage(BaseObject*, const gui::ChangePageEventArg& arg) {
    hidePanel();
    const std::vector<Teammate*> list = sortedTeammates();
    if (list.empty()) return;
    // One step per swipe, wrapped below. Of five teammates, index 4 going forward gives 5 and
    // becomes 0; index 0 going back gives -1 and becomes 4. With two, both directions reach the
    // other one.
    int i = m_teammateIndex + (arg.getPageIndex() > arg.getLastPageIndex() ? 1 : -1);
    m_teamPageView->gotoPage(kMiddlePage);
    if (i >= std::ssize(list)) i = 0;
    if (i < 0) i = static_cast<int>(list.size()) - 1;

    // Taken from all panels first, so that just the middle one reports its slots' touches to the
    // form.
    for (TeamPanel* panel : m_teamPageView->itemsAs<TeamPanel>()) panel->setOwner(nullptr);
    m_curTeammate = list[i];
    if (TeamPanel* middle = shownPanel()) {
        middle->setOwner(this);
        middle->setTeamateInfo(m_curTeammate, true);
        middle->setEquipBar(m_equipBars);
    }
    m_itemPanel->m_ownerLevel = m_curTeammate->queryInt("level");
    m_itemPanel->m_ownerOcc = m_curTeammate->queryInt("occ");
    m_teammateIndex = i;
    showFireOrLeave();
    if (!m_isPackage) updateUpgrade();
}

// Equipment

void TeammateInfoForm::onEquipBarClicked(BaseObject* sender, const vek::EventArg&) {
    hidePanel();
    for (EquipBar* slot : m_equipBars) {
        slot->setSelect(false);
        if (slot != sender) continue;
        m_clickedCell = slot;
        slot->setSelect(true);
        const Vec2 corner = slot->getPosition();
        const Size size = slot->getContentSize();
        // For a slot at (30, 300) of 80 by 80 and a panel 350 high, x is 30 + 32 - 20 = 42 and y
        // is 300 - 32 - 350 + 140 = 58.
        const float x = corner.x + kSlotPanelShare * size.width - kSlotPanelLeft;
        const float y = corner.y - kSlotPanelShare * size.height - m_itemPanel->getHeight() + kSlotPanelRaise;
        if (const Item* item = slot->getItem()) {
            // Kept for `onEquipTakeoff`, which gets no argument and finds the piece by this type.
            m_equipType = item->queryInt("type");
            m_itemPanel->setItemInfo(item, SPACE_EQUIPPED, slot->isUpLevel() ? PanelItem::MODE_SMITH : 0, 0);
        } else {
            m_selectedIndex = slot->m_index;
            m_itemPanel->setEquipItem(slot->m_index, m_curTeammate);
        }
        m_itemPanel->setVisible(true);
        // The numbers of the slot's place in its panel, taken as a place on the board: the panel then stands
        // over the middle of the teammate page.
        place(m_itemPanel, at(truncated(x), truncated(y)).anchor(kBottomLeft).z(kPanelZ));
    }
}

// Null, a missing teammate and items that are not worn are turned down silently; only the
// teammate's own refusal shows a tip. Callers therefore need no message of their own.
bool TeammateInfoForm::isCanPuton(const EquipItem* item) const {
    if (!item || !m_curTeammate) return false;
    const int type = item->queryInt("type");
    if (type < ITEM_TYPE_WEAPON || type > ITEM_TYPE_FOOT_ARMOR) return false;
    if (const char* refusal = m_curTeammate->refusalToWear(*item)) {
        gui::showTipID(refusal);
        return false;
    }
    return true;
}

// With no teammate shown the answer is false and `reelItemId` stays as it was.
bool TeammateInfoForm::isLevel(const std::string& resID, std::string& reelItemId) const {
    return m_curTeammate && canForge(*m_curTeammate, resID, reelItemId);
}

// Slots 0 to 3 have a caption; any other number, negative ones included, gives an empty string.
std::string TeammateInfoForm::getEquipText(int slot) {
    return slot >= 0 && slot < std::ssize(kSlotCaptions) ? tr(kSlotCaptions[slot]) : std::string();
}

void TeammateInfoForm::onEquipPuton(BaseObject*, const vek::EventArg& arg) {
    if (tutorial::isAt(kTutorialPutOn)) {
        m_guide.close();
        // Set before the request goes out, so that `onUpdataPutonEquip` finds step 103 however
        // soon it is called.
        tutorial::setStep(kTutorialPutOnSent);
    }
    m_itemPanel->setVisible(false);
    if (!m_curTeammate) return;
    const auto* piece = dynamic_cast<const EquipItem*>(static_cast<const GBEventEquipPutonArg&>(arg).item);
    m_putonItem = piece;
    if (isCanPuton(piece)) m_curTeammate->onEquipPuton(piece);
}

void TeammateInfoForm::onEquipTakeoff() {
    m_itemPanel->setVisible(false);
    if (!m_curTeammate) return;
    // A piece taken off needs a free cell: with 40 cells, 39 used lets it through and 40 used
    // shows the tip.
    if (thePlayer().m_warehouse->m_wareMaxCount <= m_usedCellCount) return gui::showTipID("team12");
    if (m_equipType < ITEM_TYPE_WEAPON || m_equipType > ITEM_TYPE_FOOT_ARMOR) return;
    // The slots are in the order of the item types, counted from 1. The index stays within 0 to 3
    // only while the weapon is type 1 and the other three follow without a gap.
    const Item* worn = m_equipBars[m_equipType - 1]->getItem();
    m_curTeammate->onEquipTakeoff(dynamic_cast<const EquipItem*>(worn));
}

void TeammateInfoForm::onEquipMove(BaseObject* sender, const vek::EventArg& arg) {
    if (tutorial::isAt(kTutorialNoDrags)) return;
    auto* cell = dynamic_cast<EquipBar*>(sender);
    if (!cell) return;
    m_itemPanel->setVisible(false);
    cell->setSelect(false);
    const Item* item = cell->getItem();
    if (!item) return;
    std::string reel;
    // The forging mark disappears along with the piece during the drag; `onEquipMoveEnd` asks the
    // same question again and puts it back.
    if (isLevel(item->queryStr("resID"), reel)) cell->setIsUpLevel(false);
    cell->setIsVisible(false);
    m_dragIcon->setPicture(json::asString(*item->m_config, "iconPath"));
    const engine::Touch* touch = static_cast<const gui::UIEventTouchArg&>(arg).touch;
    m_dragIcon->setPosition(m_dragIcon->getParent()->convertToNodeSpace(touch->getLocation()));
    m_dragIcon->setVisible(true);
}

// `rect` must be in the coordinates of the bag area's parent, as `boundingBox` gives it, because
// the touch is converted to those.
bool TeammateInfoForm::isEquipArea(engine::Touch* touch, const engine::Rect& rect) const {
    return rect.contains(m_bagArea->getParent()->convertToNodeSpace(touch->getLocation()));
}

// A worn piece dropped on the bag area is taken off, and a bag piece dropped on the teammate page
// is put on. A drop anywhere else brings the piece back into view in its slot. After a request the
// slot is not shown again here; the redraw on the event does that.
void TeammateInfoForm::onEquipMoveEnd(BaseObject* sender, const vek::EventArg& arg) {
    if (tutorial::isAt(kTutorialPutOn)) return;
    auto* slot = dynamic_cast<EquipBar*>(sender);
    if (!slot || !slot->getItem() || !m_curTeammate) return;
    const Item* item = slot->getItem();
    engine::Touch* touch = static_cast<const gui::UIEventTouchArg&>(arg).touch;
    std::string reel;
    if (isLevel(item->queryStr("resID"), reel)) slot->setIsUpLevel(true);
    // A release within the slot itself leaves the item panel as it is, so a plain tap does not
    // close what it opened.
    if (!slot->boundingBox().contains(slot->getParent()->convertToNodeSpace(touch->getLocation()))) {
        m_itemPanel->setVisible(false);
    }

    if (slot->m_slotKind == EquipBar::SLOT_EQUIPMENT) {
        if (isEquipArea(touch, m_bagArea->boundingBox())) {
            if (thePlayer().m_warehouse->m_wareMaxCount > m_usedCellCount) {
                m_equipType = item->queryInt("type");
                m_curTeammate->onEquipTakeoff(dynamic_cast<const EquipItem*>(item));
            } else {
                gui::showTipID("team12");
                slot->setIsVisible(true);
                m_dragIcon->setVisible(false);
                return;
            }
        } else {
            slot->setIsVisible(true);
        }
    } else if (slot->m_slotKind == EquipBar::SLOT_BAG_CELL) {
        const Vec2 onPages = m_teamPageView->getParent()->convertToNodeSpace(touch->getLocation());
        if (m_teamPageView->boundingBox().contains(onPages)) {
            const auto* piece = dynamic_cast<const EquipItem*>(item);
            if (isCanPuton(piece)) {
                m_putonItem = piece;
                m_curTeammate->onEquipPuton(piece);
            } else {
                slot->setIsVisible(true);
                slot->setSelect(false);
            }
        } else {
            slot->setIsVisible(true);
        }
    } else {
        return;
    }
    m_dragIcon->setVisible(false);
}

// The teammate has moved the piece by now; the form shows where it went.

void TeammateInfoForm::onUpdataPutonEquip(const GBEventArg&) {
    m_putonItem = nullptr;
    showCurrentTeammate();
    if (tutorial::isAt(kTutorialPutOnSent)) onNewbieTask();
}

void TeammateInfoForm::onUpdataTakeoffEquip(const GBEventArg&) {
    showCurrentTeammate();
    m_dragIcon->setVisible(false);
}

void TeammateInfoForm::onBuyPutonEquip(const GBEventArg&) {
    showCurrentTeammate();
    hidePanel();
}

// The page of the form's mode is refreshed even with no teammate. The panel comes next, and its
// slots are read again so that `m_equipBars` matches what is on show.
void TeammateInfoForm::showCurrentTeammate() {
    update();
    if (!m_curTeammate) return;
    if (TeamPanel* panel = shownPanel()) {
        panel->setTeamateInfo(m_curTeammate, m_teamPageView->itemNum() > 1);
        panel->setEquipBar(m_equipBars);
    }
}
