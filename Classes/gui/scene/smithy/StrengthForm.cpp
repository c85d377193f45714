/*
 * Shows a teammate's equipment in four slots and strengthens the selected piece for silver. `init`
 * builds the board from the title row to the slots and starts listening for the two results. A tap
 * on either button goes through `stgEquip`, which checks level and silver, sends the request and
 * starts the animation; the success or failure event then frees the buttons. The animation and the
 * answer run independently of each other. For a beginner the same handlers also move the tutorial
 * on, with its step deciding what is pointed at next.
 */
#include "Classes/gui/scene/smithy/StrengthForm.h"

#include "Classes/entity/Dock/Dock.h"
#include "Classes/entity/EquipItem.h"
#include "Classes/entity/Strength.h"
#include "Classes/entity/TaskList.h"
#include "Classes/entity/Team.h"
#include "Classes/entity/VIPInfo.h"
#include "Classes/gui/FeatureLevel.h"
#include "Classes/gui/Screen.h"
#include "Classes/gui/widget/EquipBar.h"
#include "Classes/gui/widget/SilverBar.h"
#include "tarsex/serializers/JsonAccess.h"

namespace {

constexpr char kAnimations[] = "datas/picture/cartoon/equip/strength.xml";
constexpr char kAnimation[] = "strengthAnimate";

constexpr Size kBackSize{928, 556};
constexpr Size kPanelSize{456, 512};
constexpr float kTitleGap = 45;
constexpr float kRowGap = 20;
constexpr float kTitleTop = 14;
constexpr Size kCoinIconSize{32, 32};
constexpr int kHintSize = 28;
/// Small enough for the longest label to end before its value.
constexpr int kAttributeSize = 20;
constexpr Size kSeparatorSize{400, 3};

/// The four slots, weapon to boots, as fractions of the board plus offsets.
struct SlotPlace {
    // `x` and `y` are fractions of the board and `dx` is in points: on a board 1000 wide the right
    // column stands at 350 + 10 = 360.
    float x, dx, y;
};
constexpr SlotPlace kSlotPlaces[StrengthForm::kSlots] = {
    {0.15f, 0, 0.5f}, {0.35f, 10, 0.5f}, {0.15f, 0, 0.24f}, {0.35f, 10, 0.24f}};

// Tutorial: the strengthen button is pointed at, then the close button once the task is done.
constexpr int kStepStrengthen = 78;
constexpr int kStepStrengthened = 79;
constexpr int kStepClose = 80;
constexpr int kStepClosed = 81;
/// Until this step a beginner is told that the ship's button waits for the tutorial.
constexpr int kStepShipEquipment = 169;
constexpr char kStrengthenTask[] = "quest_yd_05";
constexpr char kShipFeature[] = "strong";
constexpr char kShipGuideSet[] = "guidTask9";

}  // namespace

// The order matters: the title row measures the title image set here, and the slots' texts are
// placed by the size of the panel built before them. `update` comes last, when all widgets exist.
bool StrengthForm::init() {
    if (!WoodForm::init()) return false;
    setTitleImg("team_qianghua.png");
    const Size board = m_board->getContentSize();
    addPanel(m_board, "all_di1_", kCornerEdgeAndCentre, kBackSize, at(m_board, 0.5f, 0.47f));
    addPanel(m_board, "all_di6_", kAllPieces, kBackSize,
             at(board.width * 0.5f + 1, board.height * 0.47f - 2));
    m_selectFrame = addImage(m_board, "all_xuanzhong1.png", unplaced().z(1).hidden());
    buildTitleRow();
    buildPanel();
    buildSlots();
    animations().loadAnimations(kAnimations);
    listen(GBE_STRENGTHEN_FAILED, &StrengthForm::onUpdataAtributeFail);
    listen(GBE_STRENGTHEN_SUCCESS, &StrengthForm::onUpdataAtribute);
    update();
    return true;
}

// The part of the panel from the bottom of the cost to the top of the captions, at the panel's
// full width and in scene coordinates.
engine::Rect StrengthForm::tipsStandAbove() const {
    const engine::Rect panel = m_equipPanel->boundingBoxToScene();
    const float bottom = m_costText->boundingBoxToScene().minY();
    const float top = m_currentCaption->boundingBoxToScene().maxY();
    return {panel.minX(), bottom, panel.size.width, top - bottom};
}

// The panel's mirror image across the middle of the board, cut off where the panel begins. With a
// board from 0 to 1000 and a panel from 500 to 960, it starts at 40 and is 460 wide.
engine::Rect StrengthForm::tipsStandIn() const {
    const engine::Rect board = m_board->boundingBoxToScene();
    const engine::Rect panel = m_equipPanel->boundingBoxToScene();
    const float left = board.minX() + board.maxX() - panel.maxX();
    return {left, panel.minY(), panel.minX() - left, panel.size.height};
}

void StrengthForm::buildTitleRow() {
    const Size board = m_board->getContentSize();
    const Size title = m_titleImg->getContentSize();
    // The cast drops the fraction, so the row stands on a whole point.
    const float y = static_cast<int>(board.height - kTitleTop - title.height * 0.5f);
    float x = title.width + kWoodMargins.titleLeft + kTitleGap;
    // Places widgets from left to right by their centres. With x at 300, one 100 wide is centred
    // at 350 and the next begins at 420, so the order of the calls is the order on screen.
    const auto next = [&](gui::Widget* widget) {
        const float width = widget->getContentSize().width;
        place(widget, at(x + width * 0.5f, y));
        x += width + kRowGap;
    };
    next(m_silverBar = add<gui::SilverBar>(m_board, unplaced().z(1)));
    next(m_bagBtn =
             addButton(m_board, "team_beibao.png", unplaced().z(1), this, &StrengthForm::onBagBtnClicked));
    next(m_shipEquipBtn = addButton(m_board, "shipyard_shipqianghua.png", unplaced().z(1), this,
                                    &StrengthForm::onShipEquipBtnClicked));
    // Only a grey look: a tap still explains why.
    if (thePlayer().getIsLimit() && thePlayer().getClientSet(kShipGuideSet) != "1")
        m_shipEquipBtn->disabled = true;
}

// The texts and buttons are children of the panel and placed by its size, but the name frame
// belongs to the board and lies above the panel with z 2.
void StrengthForm::buildPanel() {
    const Size board = m_board->getContentSize();
    m_equipPanel = addPanel(m_board, "all_di4_", kCornerEdgeAndCentre, kPanelSize,
                            at(board.width * 0.75f - 30, board.height * 0.46f + 7).z(1));
    m_nameFrame =
        addImage(m_board, "all_mingchengkuang.png", at(board.width * 0.75f - 30, board.height * 0.56f).z(2));
    auto* panel = m_equipPanel;
    const Size size = panel->getContentSize();
    m_selectedEquipBar = add<EquipBar>(panel, at(size.width * 0.5f, board.height * 0.68f - 45).z(1));
    m_panelTitleText = addText(panel, tr("item229"), "white_2", at(panel, 0.5f, 0.9f).offset(0, 5).z(1));
    m_noEquipText =
        addText(panel, tr("item290"), {"white_2", kHintSize}, at(panel, 0.5f, 0.5f).z(1).hidden());
    m_nameText = addText(m_nameFrame, "", "while_1", centreOf(m_nameFrame).z(1));
    m_currentCaption = addText(panel, tr("item46"), "cyan_1", at(panel, 0.3f, 0.51f));
    m_nextCaption = addText(panel, tr("item231"), "cyan_1", at(panel, 0.7f, 0.51f).z(1));

    const float rows[kAttributeRows] = {size.height * 0.43f - 20, size.height * 0.37f - 30};
    for (int i = 0; i < kAttributeRows; ++i) m_attrLabels[i] = createText("", {size.width * 0.15f, rows[i]});
    for (int i = 0; i < kAttributeRows; ++i)
        m_attrValues[i] = createText("", {size.width * 0.36f - 5, rows[i]});
    for (int i = 0; i < kAttributeRows; ++i)
        m_nextAttrLabels[i] = createText("", {size.width * 0.55f, rows[i]});
    for (int i = 0; i < kAttributeRows; ++i)
        m_nextAttrValues[i] = createText("", {size.width * 0.75f, rows[i]});
    // `createText` gives every text the same green, so the colours are set afterwards: white for
    // the present values, green for those after the next strengthening.
    for (int i = 0; i < kAttributeRows; ++i) {
        m_attrLabels[i]->setKey("white_2");
        m_attrValues[i]->setKey("white_2");
        m_nextAttrLabels[i]->setKey("green_1");
        m_nextAttrValues[i]->setKey("green_1");
    }

    const float costY = size.height * 0.27f - 20;
    m_costLabel = addImage(panel, "team_meishuzi.png", at(size.width * 0.39f, costY).z(1));
    m_coinIcon = addImage(panel, "all_yinbi.png", at(size.width * 0.54f, costY).z(1));
    // Width and height get their own factors, so that any picture ends up 32 by 32; one of 64 by
    // 64 is scaled by 0.5.
    m_coinIcon->isSeparateScale(true);
    m_coinIcon->separateScaleX(kCoinIconSize.width / m_coinIcon->getContentSize().width);
    m_coinIcon->separateScaleY(kCoinIconSize.height / m_coinIcon->getContentSize().height);
    // Anchored at its left edge, so a longer price grows to the right and never over the coin.
    m_costText = addText(panel, "", "white_3", at(size.width * 0.64f - 25, costY).anchor(kLeft).z(1));
    m_separator = addImage(panel, "all_fengexian.png", at(panel, 0.5f, 0.17f).z(1));
    m_separator->stretchTo(kSeparatorSize);
    m_stgBtn = addButton(panel, "all_qianghua.png", at(panel, 0.7f, 0.1f).z(1), this,
                         &StrengthForm::onStgBtnClicked);
    m_faskStgBtn = addButton(panel, "team_yijian.png", at(panel, 0.3f, 0.1f).z(1), this,
                             &StrengthForm::onFaskStgBtnClicked);
}

// The point is the text's bottom left corner inside the panel, which must exist already. Labels
// and values of a row share their y and so stand on one line.
FontText* StrengthForm::createText(const std::string& text, Vec2 point) {
    return addText(m_equipPanel, text, {"green_3", kAttributeSize},
                   at(whole(point)).anchor(kBottomLeft).z(1));
}

// Creates the four slots with one shared click handler, then places them by their index in
// `kSlotPlaces`. The arrows, the text for the highest level and the animation's sprite are made
// here too, all hidden.
void StrengthForm::buildSlots() {
    const Size board = m_board->getContentSize();
    for (EquipBar*& slot : m_equipBars) {
        slot = add<EquipBar>(m_board, unplaced().z(1));
        slot->bindEvtClick(this, &StrengthForm::onEquipBarClick);
    }
    for (int i = 0; i < kSlots; ++i) {
        const SlotPlace& slot = kSlotPlaces[i];
        place(m_equipBars[i], at(board.width * slot.x + slot.dx, board.height * slot.y));
    }
    m_leftArrow = addImage(m_board, "all_sanjiaoxing.png",
                           at(board.width * 0.1f - 45, board.height * 0.69f + 40).z(3).hidden());
    // The same picture as the left arrow, turned by 180 degrees to point the other way.
    m_rightArrow =
        addImage(m_board, "all_sanjiaoxing.png",
                 at(board.width * 0.4f + 43, board.height * 0.69f + 40).z(3).rotated(180).hidden());
    const Size panel = m_equipPanel->getContentSize();
    m_maxLevelText = addText(m_equipPanel, tr("fore3"), "red_2",
                             at(panel.width * 0.5f, panel.height * 0.25f).exact().z(1).hidden());
    m_strengthSprite = addImage(m_board, "equip_1.png", at(m_board, 0.5f, 0.6f).z(2).hidden());
}

// Coming and going

void StrengthForm::entry() {
    WoodForm::entry();
    if (!thePlayer().getIsNewbie() || tutorial::step() != kStepStrengthen) return;
    // The teammate whom the lesson dressed may have been dismissed, have taken the piece off, or have it at
    // the captain's level already: the lesson goes on with a piece that can be strengthened, and shows the
    // way out where none can.
    if (!canStrengthen()) chooseStrengthenablePiece();
    // Runs even when no piece could be chosen: it checks `canStrengthen` again and then shows the
    // way out.
    onNewbieTask();
}

void StrengthForm::onExitBtnClicked(BaseObject* sender, const vek::EventArg& arg) {
    // The tutorial has to be finished before the base class closes the form, since the guide
    // points at a widget of this form. At any other step the exit leaves the tutorial alone.
    if (thePlayer().getIsNewbie() && tutorial::step() == kStepClose) {
        m_guide.close();
        tutorial::setStep(kStepClosed);
    }
    WoodForm::onExitBtnClicked(sender, arg);
}

// Moves the lesson on by one step per call: from 78 it points at the strengthen button and sets
// 79, and from 79 it explains the exit button and sets 80. Any other step does nothing, so extra
// calls are harmless.
void StrengthForm::onNewbieTask() {
    switch (tutorial::step()) {
        case kStepStrengthen:
            if (!canStrengthen()) return showTheWayOut();
            m_guide.point(m_stgBtn, POINT_LEFT);
            tutorial::setStep(kStepStrengthened);
            break;
        case kStepStrengthened:
            // Until the task counts as complete the step stays at 79, and the next successful
            // strengthening asks again.
            if (!thePlayer().m_taskList->getIsTaskCompelte(kStrengthenTask)) return;
            m_guide.explain(m_exitBtn, "newbie1");
            tutorial::setStep(kStepClose);
            break;
        default: break;
    }
}

// A piece already at the captain's level, or one that the silver no longer pays for, leaves nothing to
// strengthen: the lesson shows the way out instead of a hand on a button that does nothing.
bool StrengthForm::canStrengthen() const {
    // Both buttons are disabled while a request is under way, so during that time this is false as
    // well.
    return m_stgBtn->isEnabled() && Strength::canStrengthen(panelItem());
}

// Goes straight to the closing step from wherever the lesson stands, so the exit button then ends
// it as after a finished lesson.
void StrengthForm::showTheWayOut() {
    m_guide.explain(m_exitBtn, "newbieLater");
    tutorial::setStep(kStepClose);
}

// Strengthening

const EquipItem* StrengthForm::panelItem() const {
    // Null when the bar holds nothing or an item that isn't equipment; callers have to check.
    return dynamic_cast<const EquipItem*>(m_selectedEquipBar->getItem());
}

// Both buttons come here and differ only in `type`. The checks run from the piece to the level to
// the silver, and the first that fails ends the call with nothing sent and the buttons still
// enabled.
void StrengthForm::stgEquip(int type) {
    const EquipItem* item = panelItem();
    // A strengthening sent from a board that has been closed since is still under way.
    if (!item || thePlayer().m_strength->isUnderWay()) return;
    // A piece can't pass the captain's level: at level 30 one at +29 may go on, one at +30 may
    // not.
    if (item->queryInt("upLevel") >= thePlayer().level()) {
        gui::showTipID("equip07");
        return;
    }
    // Silver that exactly equals the price is enough.
    if (item->queryInt("upCoin") > thePlayer().queryInt("coin")) {
        gui::showTipID("equip02");
        // The lesson would otherwise wait at step 79 for a strengthening that can't be paid for.
        if (thePlayer().getIsNewbie() && tutorial::step() == kStepStrengthened) showTheWayOut();
        return;
    }
    // Stays set until a result arrives, along with the disabled buttons.
    m_busy = true;
    ui().m_lockType = LOCKSCREEN_NONE;
    thePlayer().m_strength->onStrength(m_selectedPID, item->queryStr("itemID"), type);
    beginAction();
}

void StrengthForm::onStgBtnClicked() {
    stgEquip(STRENGTHEN_ONCE);
}

void StrengthForm::onFaskStgBtnClicked() {
    const int vipLevel = thePlayer().m_vipInfo->level();
    // The right to fast strengthening is read from the VIP table's row for the player's level,
    // where anything but 0 grants it. The number in the refusal comes from a constant instead.
    if (json::asInt(tables().vipPower(), std::to_string(vipLevel), "strengthen") != 0) {
        stgEquip(STRENGTHEN_FAST);
    } else {
        // The same words as the server's refusal.
        gui::showTipID("equip12", tag1(Strength::kFastVipLevel));
    }
}

// Plays the animation and blocks both buttons so that a second tap can't send another request.
void StrengthForm::beginAction() {
    m_strengthSprite->setVisible(true);
    m_stgBtn->setEnable(false);
    m_faskStgBtn->setEnable(false);
    // An earlier run may still be playing if its answer came quickly; its closing callback would
    // hide the sprite in the middle of the new run.
    m_strengthSprite->stopAllActions();
    m_strengthSprite->setVisible(true);
    m_strengthSprite->runAction(act::sequence(animations().getAnimate(kAnimation),
                                              act::call({this, &StrengthForm::onActionCallBack})));
}

// Only hides the sprite. The buttons wait for the result, which may come before or after the
// animation ends.
void StrengthForm::onActionCallBack() {
    m_strengthSprite->setVisible(false);
}

// Frees the buttons and redraws the panel from the piece it holds, which by now carries the new
// level. In the lesson this is also the moment to ask whether the task is done.
void StrengthForm::onUpdataAtribute(const GBEventArg&) {
    m_stgBtn->setEnable(true);
    m_faskStgBtn->setEnable(true);
    const EquipItem* item = panelItem();
    if (!item) return;
    updatePanelAtribut(item);
    m_busy = false;
    if (thePlayer().getIsNewbie() && tutorial::step() == kStepStrengthened) onNewbieTask();
}

// A strengthening that failed or was refused leaves the form as it was before the tap, slots and heads too.
void StrengthForm::onUpdataAtributeFail() {
    // Neither the panel nor the tutorial step is touched here, so a beginner at step 79 can simply
    // tap again.
    m_stgBtn->setEnable(true);
    m_faskStgBtn->setEnable(true);
    m_busy = false;
}

// Elsewhere

void StrengthForm::onShipEquipBtnClicked(BaseObject*, const vek::EventArg& arg) {
    // `disabled` is the mark that `buildTitleRow` sets, and the tap still arrives. A beginner up
    // to step 169 gets one explanation, anyone else the level at which the feature opens.
    if (m_shipEquipBtn->disabled) {
        if (thePlayer().getIsNewbie() && tutorial::step() <= kStepShipEquipment) {
            gui::showTip(tr("item444"));
        } else {
            gui::showTip(tr("item391"), tag1(featureLevel(kShipFeature)));
        }
        return;
    }
    Ship* ship = thePlayer().currentDock().m_usingShip;
    if (!ship) return;  // the upgrade form reads the equipment of the ship in use
    // This form goes away only once the other one is open; if that fails, the player stays here.
    // The event is marked as handled before `dispose`, after which nothing of the form is used.
    if (!ui().showEquipUpgradeForm(ship, nullptr)) return;
    arg.handled = true;
    dispose();
}

void StrengthForm::onBagBtnClicked(BaseObject*, const vek::EventArg& arg) {
    // As with the ship's button, a form that couldn't be opened leaves this one standing and the
    // tap unhandled.
    if (!ui().showTeammateInfoForm()) return;
    arg.handled = true;
    dispose();
}
