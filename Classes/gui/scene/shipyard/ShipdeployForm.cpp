/*
 * Shows one ship of the current dock with her numbered positions, above a strip of the dock's
 * ships from which another can be picked. init() builds the fixed parts; initShipEquipLayerout()
 * builds the positions on activation, after a pick and after a position is opened, and ends by
 * filling them through initShipEquip(). These steps share m_ship and m_partWidgets, which maps
 * position numbers to widgets. A tap on an open position leads to the ship bag, one on a closed
 * position to an offer to open it. Tutorial steps use the same taps and switch touch off while
 * they take the lead.
 */
#include "Classes/gui/scene/shipyard/ShipdeployForm.h"

#include "Classes/entity/Dock/Dock.h"
#include "Classes/entity/Teammate.h"
#include "Classes/entity/VIPInfo.h"
#include "Classes/gui/Screen.h"
#include "Classes/gui/form/DialogForm.h"
#include "Classes/gui/scene/shipyard/PositionOpening.h"
#include "Classes/gui/scene/shipyard/SFShipItem.h"
#include "Classes/gui/scene/shipyard/ShipCabinWidget.h"
#include "Classes/gui/scene/shipyard/ShipEquipWidget.h"
#include "Classes/gui/widget/FoodAndEnduWidget.h"
#include "Classes/gui/widget/ImageEx.h"
#include "tarsex/serializers/JsonAccess.h"
#include "tarsex/tarsex_gui/common/UIEditor.h"
#include "tarsex/tarsex_gui/controls/FontText.h"
#include "tarsex/tarsex_gui/controls/ScrollView.h"

namespace {

constexpr char kBackground[] = "datas/picture/ui/back_image/scene/scene_chuanwu.jpg";
// The ships' icons stand in the bar, so many of them whole.
constexpr int kIconsInView = 4;
constexpr float kIconGap = 12;
constexpr Size kIconSize{280, 252};
constexpr float kStripHeight = 108;
// Each ship stands in a cell of the strip's height, over its name, which keeps clear of her picture.
constexpr float kNameRow = 34;
// The picture fills what the name row leaves: 108 - 34 = 74 points of 252, a scale of about 0.29.
constexpr float kIconScale = (kStripHeight - kNameRow) / kIconSize.height;
// The cell keeps the icon's proportions at the strip's height: 280 * 108 / 252 = 120 wide.
constexpr Size kCellSize{kIconSize.width * kStripHeight / kIconSize.height, kStripHeight};
// A gap before the first cell and one after each: 12 + 4 * (120 + 12) = 540.
constexpr Size kScrollSize{kIconGap + kIconsInView * (kCellSize.width + kIconGap), kCellSize.height};
/// From the middle of the bar's width, and from its foot.
constexpr Vec2 kScrollPlace{-60, kCellSize.height / 2};
constexpr float kHintGap = 14;
constexpr float kHintFadeSeconds = 1.5f;
constexpr Vec2 kLookMark{110, 40};
constexpr float kPartsDrop = 50;  ///< the positions sit this far above the places of the ship type
constexpr engine::Color3 kUnselected{166, 166, 166};
constexpr engine::Color3 kSelected{255, 255, 255};

// Tutorial
constexpr int kStepLightSail = 5;
constexpr int kStepPointSail = 6;
constexpr int kStepSailPointed = 7;
constexpr int kStepSailAgain = 228;
constexpr int kStepNewShipStory = 174;
constexpr int kStepPointExit = 175;
constexpr int kStepGunSlot = 183;
constexpr int kStepGunSlotAgain = 202;
constexpr int kStepFittingStory = 206;
constexpr int kStepPointCabin = 207;
constexpr int kStepCabinPointed = 208;
constexpr int kGunPos = 7;
constexpr int kFirstCabinPos = 1;
// The steps at which coming to the front starts onNewbieTask(). Steps that wait for a tap, such as
// 7 and 208, are left out, and step 6 is reached from onLightingActionEnd().
constexpr int kGuidedSteps[] = {kStepLightSail,    kStepNewShipStory, kStepPointExit, kStepGunSlot,
                                kStepGunSlotAgain, kStepFittingStory, kStepPointCabin};
constexpr Vec2 kLightPlace{96, 44};

Dock& dock() {
    return thePlayer().currentDock();
}

}  // namespace

ShipdeployForm::ShipdeployForm(gui::Root* root, Ship* ship) : Form(root), m_ship(ship) {}

bool ShipdeployForm::init() {
    // The rest of init() reads the ship's type and data, so without a ship the form is refused.
    if (!Form::init() || !m_ship) return false;
    m_layout = gui::loadLayout(this, "shipfv");
    m_parts.backImage = addImage(this, kBackground);
    m_parts.shipImage = addImage(this, json::asString(m_ship->m_shipType, "picPath"));
    m_parts.shipImage->setEnable(true);
    // The title line stays blank: the ship's name stands on its panel and under its icon, and the top of the
    // screen belongs to the ship's top position and its power.
    m_parts.titleText = addText(this, " ", "white_1");
    m_parts.exitBtn =
        addButton(this, "all_tubiaotuichu.png", unplaced(), this, &ShipdeployForm::onExitBtnClicked);
    m_parts.foodAndEnduWidget = add<FoodAndEnduWidget>(this, unplaced(), static_cast<Ship*>(m_ship));
    m_parts.foodAndEnduWidget->bindEvtAvatarClick(this, &ShipdeployForm::onAvatarClick);
    m_parts.listBar = addImage(this, "shipyard_chuanwudilan.png");
    m_parts.sailBtn = addButton(this, "all_chuhai.png", unplaced(), this, &ShipdeployForm::onSailBtnClick);
    // Only the ship the dock is using can set sail; onShipItemClick() repeats the test for the
    // ship picked.
    m_parts.sailBtn->setEnable(dock().m_usingShip == m_ship);
    buildShipScroll();
    addImage(m_parts.foodAndEnduWidget, "shipyard_wxgh.png", at(kLookMark));
    // A refresh refills the positions in place, while an opened one calls for a full rebuild,
    // since the locks are set there.
    listen(GBE_SHIP_DEPLOY_REFRESH, &ShipdeployForm::initShipEquip);
    listen(GBE_CABIN_OPENED, &ShipdeployForm::onOpenCabinSucc);
    return true;
}

void ShipdeployForm::buildShipScroll() {
    gui::Image* bar = m_parts.listBar;
    auto* scroll = m_parts.shipScroll = add<gui::ScrollView>(
        bar, at(static_cast<int>(bar->getContentSize().width / 2) + kScrollPlace.x, kScrollPlace.y),
        kScrollSize.width, kScrollSize.height, 1);
    scroll->m_iDirection = gui::SCROLL_HORIZONTAL;
    scroll->m_fGapX = kIconGap;
    scroll->m_fGapY = 0;
    scroll->m_iClipMode = gui::CLIP_HORIZONTALLY;
    scroll->bindEvtOnHidePart(this, &ShipdeployForm::onShipPVMove);

    const Vec2 place = scroll->getPosition();
    // From the middle of the strip to each hint: 270 + 14 = 284 points, just outside the clipped
    // area.
    const float half = kScrollSize.width / 2 + kHintGap;
    m_leftHint = addImage(bar, "all_huadongshiyi.png", at(place.x - half, place.y));
    m_rightHint = addImage(bar, "all_huadongshiyi.png", at(place.x + half, place.y).hidden());
    m_rightHint->setFlipX(true);
    for (gui::Image* hint : {m_leftHint, m_rightHint}) {
        hint->runAction(
            act::repeatForever(act::sequence(act::fadeOut(kHintFadeSeconds), act::fadeIn(kHintFadeSeconds))));
    }

    // The list lays its items out by their own size: each icon stands shrunk in a cell, over its name.
    std::vector<gui::Widget*> cells;
    for (const auto& ship : dock().m_ships) {
        auto* cell = createInst<gui::Widget>(getRoot());
        cell->setContentSize(kCellSize);
        // The icon's middle is at 34 + 37 = 71, so it covers 34 to 108 and the row below stays
        // free for the name.
        auto* icon = add<SFShipItem>(
            cell, at(kCellSize.width / 2, kNameRow + kIconSize.height * kIconScale / 2), ship.get());
        icon->separateScale(kIconScale);
        icon->fitName(kCellSize.width);
        // Marks the ship the form was opened with; the positions are not built yet and follow in
        // onActive().
        if (ship.get() == m_ship) selectShip(icon);
        icon->bindEvtClick(this, &ShipdeployForm::onShipItemClick);
        cells.push_back(cell);
    }
    scroll->setItems(cells);
    m_leftHint->setVisible(std::ssize(cells) > kIconsInView);
}

void ShipdeployForm::onCreate() {
    initShipEquipLayerout();
}

// Touch is switched on again here because takeGuidedClick() switches it off before opening the
// bag. The positions are rebuilt before the tutorial runs, as it points at them.
void ShipdeployForm::onActive(void*) {
    m_bTouchEnabled = true;
    onCreate();
    if (tutorial::isAt(kGuidedSteps)) onNewbieTask();
}

// Null for a position that this ship type does not have, so callers check the result.
ShipPartWidget* ShipdeployForm::partAt(int pos) const {
    const auto found = m_partWidgets.find(pos);
    return found == m_partWidgets.end() ? nullptr : found->second;
}

void ShipdeployForm::initShipEquipLayerout() {
    // The widgets are detached before the map is cleared, because the map is what finds them. The
    // new ship may have fewer positions or other kinds.
    for (auto& [pos, part] : m_partWidgets) part->removeFromParent();
    m_partWidgets.clear();
    if (!m_ship) return;
    m_parts.shipImage->setPicture(json::asString(m_ship->m_shipType, "picPath"));
    m_parts.foodAndEnduWidget->setShip(m_ship);
    if (auto* fightValue = m_layout.find<FontText>("fvalue"))
        fightValue->setText(m_ship->queryStr("shipFValue"));

    const Json::Value& places = json::at(m_ship->m_shipType, "PosType");
    const int level = thePlayer().level();
    for (int i = 0; i < json::size(places); ++i) {
        const Json::Value& entry = places[i];
        // Positions count from 1 while the table's rows count from 0, so row 6 is position 7.
        const int pos = i + 1;
        const int type = json::asInt(entry, "type");
        // The kind decides the class: 8 still makes a cabin, 9 an equipment position.
        // initShipEquip() and openBagFor() later tell them apart by that class.
        ShipPartWidget* part =
            type > ShipPartWidget::kLastCabinKind
                ? static_cast<ShipPartWidget*>(createInst<ShipEquipWidget>(getRoot(), type))
                : createInst<ShipCabinWidget>(getRoot(), type);
        // Closed while the player's level is below the one the row asks for: a row of 25 is locked
        // at level 20 and open at 25.
        part->setLock(json::asInt(position_opening::row(pos), "level") > level);
        part->setPos(pos);
        const auto alignment = static_cast<GxAlignment>(json::asInt(entry, "alignment"));
        attach(
            this, part,
            onScreen(json::asFloat(entry["pos"], 0), json::asFloat(entry["pos"], 1) + kPartsDrop, alignment));
        part->bindEvtClick(this, &ShipdeployForm::onShipPartWidgetClick);
        m_partWidgets[pos] = part;
    }
    // Positions listed as opened are unlocked whatever the level, so this has to come after the
    // locks set above.
    for (const Json::Value& pos : json::at(dock().m_json, "openCabins")) {
        if (ShipPartWidget* part = partAt(json::asInt(pos))) part->setLock(false);
    }
    initShipEquip();
}

void ShipdeployForm::initShipEquip() {
    if (!m_ship) return;
    for (const auto& equip : m_ship->m_equips) {
        // The cast gives null both for a missing position and for one of the other kind, and such
        // equipment is passed over.
        if (auto* part = dynamic_cast<ShipEquipWidget*>(partAt(equip->queryInt("equipPos"))))
            part->setEquip(equip.get());
    }
    for (const auto& cabin : m_ship->m_cabins) {
        auto* part = dynamic_cast<ShipCabinWidget*>(partAt(cabin->queryInt("pos")));
        if (part) part->setCabin(cabin.get());
        // Marked even if the cabin has no widget here; the flag describes the sailor, not the
        // view.
        if (Teammate* sailor = cabin->getTeammate()) sailor->m_inCabin = true;
    }
}

void ShipdeployForm::onOpenCabinSucc() {
    gui::showTipID("ship40");
    initShipEquipLayerout();
}

// What the player taps

void ShipdeployForm::onExitBtnClicked() {
    desktop().popRoot();
}

void ShipdeployForm::onSailBtnClick() {
    if (tutorial::isAt({kStepSailPointed, kStepSailAgain})) m_guide.close();
    // Back in the harbour, which starts the voyage; the deployment and the yard are left behind.
    desktop().popToRoot();
    UIFactory::showSailScene("");
}

void ShipdeployForm::onAvatarClick() {
    if (m_ship) ui().showAvaterForm(m_ship);
}

void ShipdeployForm::onShipItemClick(BaseObject* sender, const vek::EventArg&) {
    selectShip(static_cast<SFShipItem*>(sender));
    // selectShip() has already changed m_ship, which the rebuild and the test of the sail button
    // both read.
    initShipEquipLayerout();
    m_parts.sailBtn->setEnable(dock().m_usingShip == m_ship);
}

// Changes the colours and m_ship but redraws no positions. The old icon is dimmed before the new
// one is lit, so tapping the selected icon again leaves it lit.
void ShipdeployForm::selectShip(SFShipItem* item) {
    if (m_selectedItem) m_selectedItem->setColor(kUnselected);
    m_selectedItem = item;
    m_ship = item->ship();
    item->setColor(kSelected);
}

void ShipdeployForm::onShipPVMove(BaseObject*, const gui::SCHideArg& arg) {
    using Part = gui::SCHideArg::Part;
    // Each hint shows while the strip reports something hidden on its side; BOTH_ENDS lights the
    // two together.
    m_leftHint->setVisible(arg.part == Part::BEFORE_START || arg.part == Part::BOTH_ENDS);
    m_rightHint->setVisible(arg.part == Part::AFTER_END || arg.part == Part::BOTH_ENDS);
}

void ShipdeployForm::onShipPartWidgetClick(BaseObject* sender, const vek::EventArg& arg) {
    auto* part = static_cast<ShipPartWidget*>(sender);
    // Remembered because the answer to the offer arrives later in openCabinConfirm() and carries
    // just the button.
    m_clickedPos = part->getPos();
    if (!part->isLocked()) {
        // The tutorial gets the first say on an open position; the bag opens for the tapped one if
        // no guided step claims the click.
        if (!takeGuidedClick(arg)) openBagFor(part);
        return;
    }
    position_opening::offer(m_clickedPos, AlertHandler(this, &ShipdeployForm::openCabinConfirm));
}

void ShipdeployForm::openBagFor(ShipPartWidget* part) {
    const bool cabin = dynamic_cast<ShipCabinWidget*>(part) != nullptr;
    ui().showShipBagForm(cabin ? BAGTYPE_SAILOR : BAGTYPE_EQUIP, m_ship);
}

void ShipdeployForm::openCabinConfirm(MBCLICK_TYPE button) {
    if (button != MBCLICK_YES) return;
    position_opening::open(m_clickedPos);
}

// The tutorial

bool ShipdeployForm::takeGuidedClick(const vek::EventArg& arg) {
    // Zero can stand for no guidance because positions start at 1.
    int guided = 0;
    if (tutorial::isAt({kStepGunSlot + 1, kStepGunSlotAgain + 1})) guided = kGunPos;
    if (tutorial::isAt(kStepCabinPointed)) guided = kFirstCabinPos;
    ShipPartWidget* part = guided ? partAt(guided) : nullptr;
    if (!part) return false;
    arg.handled = true;
    m_guide.close();
    // Holds off further taps until onActive() switches touch on again.
    m_bTouchEnabled = false;
    openBagFor(part);
    return true;
}

// Each case does one step's work and moves the tutorial on, so that a later call continues with
// the next one.
void ShipdeployForm::onNewbieTask() {
    switch (tutorial::step()) {
        case kStepLightSail: {
            // No taps while the light plays; onLightingActionEnd() gives touch back.
            m_bTouchEnabled = false;
            auto* light = add<ImageEx>(m_parts.sailBtn, at(kLightPlace).z(-1), "other_g1.png");
            m_light = light;
            // Set before the animation starts, because onLightingActionEnd() goes on only at this
            // step, and without an animation it is called at once.
            tutorial::setStep(kStepPointSail);
            engine::IntervalAction* lighting = animations().getAnimate("lighting");
            if (!lighting) return onLightingActionEnd();
            light->runAction(act::sequence(lighting, act::call(this, &ShipdeployForm::onLightingActionEnd)));
            return;
        }
        case kStepPointSail:
            m_guide.point(m_parts.sailBtn, POINT_LEFT);
            return tutorial::setStep(kStepSailPointed);
        case kStepNewShipStory:
            // The step moves on before the story plays, so the next run of this method goes to 175
            // and points at the exit instead of telling the story again.
            tutorial::setStep(kStepPointExit);
            return DialogForm::play(getRoot(), "quest_yd_10", 2);
        case kStepPointExit:
            m_guide.explain(m_parts.exitBtn, "newbie1");
            return tutorial::setStep(kStepPointExit + 1);
        case kStepGunSlot:
        case kStepGunSlotAgain: {
            // 183 becomes 184 and 202 becomes 203, the two steps at which takeGuidedClick()
            // expects the tap on position 7.
            const int next = tutorial::step() + 1;
            if (ShipPartWidget* gun = partAt(kGunPos)) m_guide.point(gun, POINT_RIGHT);
            return tutorial::setStep(next);
        }
        case kStepFittingStory:
            tutorial::setStep(kStepPointCabin);
            return DialogForm::play(getRoot(), "quest_yd_12", 1);
        case kStepPointCabin:
            if (ShipPartWidget* cabin = partAt(kFirstCabinPos)) m_guide.point(cabin, POINT_RIGHT);
            // From here takeGuidedClick() waits for the tap that opens the sailors' bag for
            // position 1.
            return tutorial::setStep(kStepCabinPointed);
        default: return;
    }
}

void ShipdeployForm::onLightingActionEnd() {
    // Drops a call that comes when the tutorial stands at another step.
    if (!tutorial::isAt(kStepPointSail)) return;
    tutorial::saveStep(kStepPointSail);
    m_bTouchEnabled = true;
    if (m_light) m_light->removeFromParent();
    // Still at step 6, so this call points at the sail button and moves on to 7.
    onNewbieTask();
}
