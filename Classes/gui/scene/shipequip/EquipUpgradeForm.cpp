/*
 * Drives the upgrade of a ship's equipment through two nested choices. onEquipTypeItemClick picks
 * a kind and rebuilds its cells, then onEquipItemClick picks a cell and fills the panel; other
 * handlers call these two again to refresh what is shown. An upgrade starts in
 * onUpgradeBtnClicked, and its outcome arrives later as an event. init has to load the layout
 * before the rest runs, as the widgets are looked up by name in m_uiElements. The tutorial steps
 * run alongside in entry, the upgrade handlers and the exit.
 */
#include "Classes/gui/scene/shipequip/EquipUpgradeForm.h"

#include <cstdio>

#include "Classes/Formatting.h"
#include "Classes/MessageString.h"
#include "Classes/entity/Dock/Dock.h"
#include "Classes/entity/Kitbag.h"
#include "Classes/gui/FeatureLevel.h"
#include "Classes/gui/Screen.h"
#include "Classes/gui/scene/shipequip/EquipTypeItem.h"
#include "Classes/gui/scene/shipequip/EquipUpgradeItem.h"
#include "tarsex/serializers/JsonAccess.h"
#include "tarsex/tarsex_gui/common/UIEditor.h"
#include "tarsex/tarsex_gui/controls/FontText.h"
#include "tarsex/tarsex_gui/controls/ScrollView.h"

namespace {

constexpr char kAnimations[] = "datas/picture/cartoon/equip/strength.xml";
constexpr char kAnimation[] = "strengthAnimate";
constexpr float kTypeGap = 10;
// The strip is as wide as the slots that it shows at a time and the gaps before them, so that no sliver of
// the next shows at its end.
constexpr int kTypesInView = 3;
constexpr float kSlotWidth = 105;
// The width comes to 10 + 3 * (105 + 10) = 355, while kKinds has four entries, so the row scrolls
// and the arrows show where more of it lies.
constexpr Size kTypeViewSize{kTypeGap + kTypesInView * (kSlotWidth + kTypeGap), 80};
constexpr Vec2 kTypeViewPlace{230, 474};
constexpr float kTypeDrop = -20;
constexpr int kSpriteZ = 200;
constexpr float kArrowFadeSeconds = 1.5f;
constexpr Vec2 kUpTypePlace{4, 4};
constexpr char kShopFeature[] = "businessman";

constexpr int kSail = 9;
constexpr int kPlate = 10;
constexpr int kCannon = 11;
// EquipUpgradeItem.cpp keeps this number in a constant of its own, so the two have to change
// together.
constexpr int kFigurehead = 12;
constexpr int kKinds[] = {kSail, kPlate, kCannon, kFigurehead};
/// Attribute kinds up to this one are whole numbers; the others hundredths of a percent.
constexpr int kLastWholeKind = 3;

/// The places of a kind on the panel, and the ship's positions behind them. A figurehead has one position;
/// the one after it carries the instrument.
struct KindPlaces {
    int kind;
    // cells and positions run in parallel: cells[i] is open when the dock's cabin positions[i] is,
    // so both need the same length.
    std::vector<Vec2> cells;
    std::vector<int> positions;
};
const KindPlaces kPlaces[] = {
    {kSail, {{140, 220}, {330, 220}}, {5, 6}},
    {kPlate, {{235, 310}, {140, 130}, {330, 130}}, {10, 11, 12}},
    {kCannon, {{235, 310}, {140, 130}, {330, 130}}, {7, 8, 9}},
    {kFigurehead, {{235, 220}}, {13}},
};

// Tutorial
constexpr int kStepPointUpgrade = 204;
constexpr int kStepUpgrade = 205;
// entry moves the lesson from 204 to 205, or straight to 206 when the upgrade button is disabled.
// From 205 it goes to 206 after a successful upgrade, or when the copies or the silver turn out to
// be missing. In 206, leaving the form closes the guide.
constexpr int kStepClose = 206;

Dock& dock() {
    return thePlayer().currentDock();
}

const KindPlaces* placesOf(int kind) {
    for (const KindPlaces& places : kPlaces) {
        if (places.kind == kind) return &places;
    }
    return nullptr;
}

// Types 1 to 3 print the number as it is, so a value of 25 ends in "+25"; every other type, 0
// included, goes through the percent formatter.
std::string valueLine(const ShipEquipBase::EquipValue& value) {
    const std::string number = value.type >= 1 && value.type <= kLastWholeKind
                                   ? std::to_string(value.value)
                                   : formatAttributeInPercent(value.value);
    return ShipEquipBase::getEquipAttrStr(value.type) + "+" + number;
}

}  // namespace

EquipUpgradeForm::EquipUpgradeForm(gui::Root* root, Ship* ship, ShipEquip* preset)
    : WoodForm(root), m_ship(ship), m_presetEquip(preset) {}

bool EquipUpgradeForm::hasUpgradable(const Ship& ship) {
    for (const int kind : kKinds) {
        if (ship.getSpecifedEquipNum(kind) != 0) return true;
    }
    return false;
}

bool EquipUpgradeForm::init() {
    // Without a ship there is nothing to list, so init fails and m_typeView stays null, which
    // onCreate checks.
    if (!WoodForm::init() || !m_ship) return false;
    setTitleImg("shipyard_czqianghua.png");
    m_uiElements = gui::loadLayout(m_board, "shipequipupgrade");
    auto* back = m_uiElements.get<gui::Widget>("backimg");
    if (!back) return false;
    m_typeView = add<gui::ScrollView>(back, at(kTypeViewPlace), kTypeViewSize.width, kTypeViewSize.height, 1);
    m_typeView->m_iDirection = gui::SCROLL_HORIZONTAL;
    m_typeView->m_fGapX = kTypeGap;
    m_typeView->m_fOffsetY = kTypeDrop;
    m_typeView->m_iClipMode = gui::CLIP_HORIZONTALLY;
    m_typeView->bindEvtOnHidePart(this, &EquipUpgradeForm::onPVMove);

    auto* shop = m_uiElements.get<gui::Button>("shopbtn");
    if (thePlayer().getIsLimit()) shop->setEnable(!isFeatureClosed(kShopFeature));
    m_uiElements.get<gui::Button>("upgradebtn")->bindEvtClick(this, &EquipUpgradeForm::onUpgradeBtnClicked);
    shop->bindEvtClick(this, &EquipUpgradeForm::onShopBtnClick);
    m_uiElements.get<gui::Button>("equipbtn")->bindEvtClick(this, &EquipUpgradeForm::onEquipBtnClick);
    m_uiElements.get<gui::Button>("sailorbtn")->bindEvtClick(this, &EquipUpgradeForm::onSailBtnClick);
    listen(GBE_SHIP_EQUIP_UPGRADED, &EquipUpgradeForm::onEquipUpgradeSuccess);
    // beginAction switched the button off, and without this a refused upgrade would leave it so.
    // Failures of other commands are ignored.
    listen(GBE_COMMAND_FAILED, [this](const GBEventArg& failed) {
        // The player may upgrade again.
        if (failed.as<std::string>() == ShipEquip::kUpgradeCommand)
            m_uiElements.get<gui::Button>("upgradebtn")->setEnable(true);
    });
    listen(GBE_SHIPYARD_REFRESH, &EquipUpgradeForm::onShipsRefreshed);

    const Size board = m_board->getContentSize();
    m_strengthSprite = addImage(
        m_board, "equip_1.png",
        at(static_cast<int>(board.width * 0.5f), static_cast<int>(board.height * 0.6f)).z(kSpriteZ).hidden());
    animations().loadAnimations(kAnimations);
    for (const char* name : {"leftarrow", "rightarrow"}) {
        m_uiElements.get<gui::Image>(name)->runAction(act::repeatForever(
            act::sequence(act::fadeOut(kArrowFadeSeconds), act::fadeIn(kArrowFadeSeconds))));
    }
    return true;
}

void EquipUpgradeForm::onCreate() {
    if (!m_typeView) return;
    for (const int kind : kKinds) {
        auto* item = createInst<EquipTypeItem>(getRoot(), kind);
        item->bindEvtClick(this, &EquipUpgradeForm::onEquipTypeItemClick);
        m_typeItems.push_back(item);
    }
    m_typeView->setItems(m_typeItems);
    // The preset piece's kind, else (also for a preset of a kind that is not upgraded here) the first
    // carried.
    const auto firstWhere = [this](auto wanted) -> EquipTypeItem* {
        for (EquipTypeItem* item : m_typeItems) {
            if (wanted(item->equipType())) return item;
        }
        return nullptr;
    };
    EquipTypeItem* first = nullptr;
    if (m_presetEquip) {
        first = firstWhere([this](int kind) { return m_presetEquip->queryInt("type") == kind; });
    }
    // A preset of type 5, say, matches no button, so first is still null here and the search goes
    // on in row order: a ship with plates and cannons opens on plates.
    if (!first) first = firstWhere([this](int kind) { return m_ship->getSpecifedEquipNum(kind) != 0; });
    if (first) onEquipTypeItemClick(first, {});
    // The preset piece itself, not the first of its kind: two guns of a ship are told apart by their upgrade.
    for (EquipUpgradeItem* cell : m_equipItems) {
        // Runs after the kind was chosen, because the cells exist only from then on.
        // onEquipItemClick does not change m_equipItems, so it can be called inside the loop.
        if (m_presetEquip && cell->equip() == m_presetEquip.get()) onEquipItemClick(cell, {});
    }
}

// Choosing a kind throws the old cells away and builds new ones, so no pointer to a cell may be
// kept across this call. A kind that the ship lacks only brings a tip.
void EquipUpgradeForm::onEquipTypeItemClick(BaseObject* sender, const vek::EventArg& arg) {
    auto* typeItem = static_cast<EquipTypeItem*>(sender);
    const int kind = typeItem->equipType();
    if (!m_ship || m_ship->getSpecifedEquipNum(kind) == 0) {
        return gui::showTipID("ship26", tag1(ShipEquipBase::getEquipTypeStr(kind)));
    }
    if (m_selectedTypeItem) m_selectedTypeItem->setSelected(false);
    m_selectedTypeItem = typeItem;
    typeItem->setSelected(true);
    // Forgotten before the cells go, since onEquipItemClick would otherwise call setSelected on a
    // removed cell.
    m_selectedEquipItem = nullptr;
    for (EquipUpgradeItem* cell : m_equipItems) cell->removeFromParent();
    m_equipItems.clear();

    const KindPlaces* places = placesOf(kind);
    auto* back = m_uiElements.get<gui::Widget>("backimg");
    for (std::size_t i = 0; places && i < places->cells.size(); ++i) {
        auto* cell = add<EquipUpgradeItem>(back, at(places->cells[i]));
        cell->setLock(!dock().isCabinOpened(places->positions[i]));
        cell->bindEvtClick(this, &EquipUpgradeForm::onEquipItemClick);
        m_equipItems.push_back(cell);
    }
    // Each piece of the kind into the next open place, in the order of the ship's list.
    std::size_t next = 0;
    for (const auto& equip : m_ship->m_equips) {
        // next only moves forward. With three cannon places of which the first is locked, the
        // first gun lands in cell 1 and the second in cell 2; a third finds next at 3 and ends the
        // loop.
        if (equip->queryInt("type") != kind) continue;
        while (next < m_equipItems.size() && m_equipItems[next]->isLocked()) ++next;
        if (next == m_equipItems.size()) break;
        m_equipItems[next++]->setEquip(equip.get());
    }
    if (!m_equipItems.empty() && m_equipItems.front()->equip()) onEquipItemClick(m_equipItems.front(), arg);
}

// Also the way to refresh the panel: onActive and onEquipUpgradeSuccess call it with the cell
// already chosen. Clicks on an empty or locked cell end at the first test, as neither holds a
// piece.
void EquipUpgradeForm::onEquipItemClick(BaseObject* sender, const vek::EventArg&) {
    auto* cell = static_cast<EquipUpgradeItem*>(sender);
    if (!cell || !cell->equip()) return;
    // Off before on, so that choosing the same cell again ends with it marked.
    if (m_selectedEquipItem) m_selectedEquipItem->setSelected(false);
    m_selectedEquipItem = cell;
    cell->setSelected(true);

    const ShipEquip& equip = *cell->equip();
    const Json::Value& config = *equip.m_config;
    const bool figurehead = equip.queryInt("type") == kFigurehead;
    const bool topLevel = equip.queryInt("upLevel") >= kTopLevel;
    const gui::UILayout& ui = m_uiElements;
    ui.get<FontText>("curtitle")->setText(tr(figurehead ? "item215" : "item230"));
    ui.get<FontText>("nexttitle")->setText(tr(figurehead ? "item216" : "item231"));

    auto* cost = ui.get<FontText>("upcost");
    cost->setText(equip.queryStr("upCoin", "0"));
    // The price only changes colour when the player has too little silver; the button does not
    // depend on it, and onUpgradeBtnClicked answers the click with a tip.
    cost->setKey(equip.queryInt("upCoin") > thePlayer().queryInt("coin") ? "red_2" : "white_1");

    ui.get<gui::Image>("icon")->setPicture(json::asString(config, "iconPath"));
    auto* iconBack = ui.get<gui::Image>("iconback");
    // The mark of the piece shown before carries tag 1; without its removal marks would pile up,
    // and a figurehead, which gets none, would show the last one.
    iconBack->removeChildByTag(1);
    if (!figurehead) {
        auto* mark =
            addImage(iconBack, json::asString(config, "upType"), at(kUpTypePlace).anchor(kBottomLeft).z(2));
        mark->setTag(1);
    }

    const int need = equip.queryInt("upNeed");
    const int have = thePlayer().m_kitbag->getShipEquipNumofLevel0(equip.queryStr("resID"));
    char count[32];
    std::snprintf(count, sizeof count, "(%d/%d)", have, need);
    const std::string qualityKey = qualityColour(json::asString(config, "quality"));
    auto* material = ui.get<FontText>("equipname");
    material->setText(json::asString(config, "name") + count);
    material->removeAllTagText();
    material->setKey(qualityKey);
    if (topLevel) {
        material->setText(tr("ship12"));
        material->setKey("red_1");
    } else {
        // The count gets a colour key of its own: 2 copies with 3 needed give "(2/3)" the key
        // red_1, 3 of 3 give green_1.
        material->addTagText(count, need > have ? "red_1" : "green_1");
    }
    ui.get<gui::Button>("upgradebtn")->setEnable(!topLevel && have >= need);
    auto* name = ui.get<FontText>("name1");
    name->setText(equip.getNameLevel());
    name->setKey(qualityKey);
    showValues(equip, topLevel);
}

// A figurehead has a single line, its skill's message with the number put in for *tag1*; other
// pieces show up to two attributes. Lines without a value are emptied, as they may still hold the
// text of the last piece.
void EquipUpgradeForm::showValues(const ShipEquip& equip, bool topLevel) {
    const gui::UILayout& ui = m_uiElements;
    FontText* current[] = {ui.get<FontText>("curvalue1"), ui.get<FontText>("curvalue2")};
    FontText* next[] = {ui.get<FontText>("nextvalue1"), ui.get<FontText>("nextvalue2")};
    if (equip.queryInt("type") == kFigurehead) {
        const std::string skill = json::asString(*equip.m_config, "skillID");
        const std::string upgrade = json::asString(tables().skillBuff(), skill, "upgrade");
        const auto line = [&upgrade](const std::vector<ShipEquipBase::EquipValue>& values) {
            const std::string value = values.empty() ? "0" : std::to_string(values.front().value);
            return gui::getMessageString(upgrade, {{"*tag1*", {value, "green_1"}}});
        };
        current[0]->setText(line(equip.m_values));
        next[0]->setText(topLevel ? tr("item362") : line(equip.m_nValues));
        current[1]->setText("");
        next[1]->setText("");
        return;
    }
    for (std::size_t i = 0; i < 2; ++i) {
        current[i]->setText(i < equip.m_values.size() ? valueLine(equip.m_values[i]) : "");
        if (topLevel) {
            next[i]->setText(tr("item362"));
        } else {
            next[i]->setText(i < equip.m_nValues.size() ? valueLine(equip.m_nValues[i]) : "");
        }
    }
}

void EquipUpgradeForm::onActive(void*) {
    if (m_selectedEquipItem) onEquipItemClick(m_selectedEquipItem, {});
}

// Upgrading

void EquipUpgradeForm::onUpgradeBtnClicked() {
    ShipEquip* equip = m_selectedEquipItem ? m_selectedEquipItem->equip() : nullptr;
    if (!equip || !m_ship) return;
    const int have = thePlayer().m_kitbag->getShipEquipNumofLevel0(equip->queryStr("resID"));
    // Both are checked afresh, because the button's state dates from the last time the panel was
    // filled and does not cover the silver.
    const bool copies = have >= equip->queryInt("upNeed");
    const bool silver = thePlayer().queryInt("coin") >= equip->queryInt("upCoin");
    if (!copies || !silver) {
        // The copies or the silver that the lesson counts on were spent before it: it shows the way out
        // instead of a hand on a button that does nothing.
        if (thePlayer().getIsNewbie() && tutorial::isAt(kStepUpgrade)) {
            m_guide.explain(m_exitBtn, "newbieLater");
            tutorial::setStep(kStepClose);
        }
        if (!silver && copies) gui::showTipID("equip02");
        return;
    }
    // The outcome is not known here: it arrives as GBE_SHIP_EQUIP_UPGRADED or GBE_COMMAND_FAILED,
    // while the animation starts at once and tells nothing about success.
    equip->upgrade(m_ship->queryStr("sID"));
    beginAction();
}

void EquipUpgradeForm::beginAction() {
    m_uiElements.get<gui::Button>("upgradebtn")->setEnable(false);
    // A run still going would hide the sprite at its own end, in the middle of the new one.
    m_strengthSprite->stopAllActions();
    m_strengthSprite->setVisible(true);
    engine::IntervalAction* animation = animations().getAnimate(kAnimation);
    // Without an animation nothing would call back, so the sprite is hidden directly.
    if (!animation) return onActionCallBack();
    m_strengthSprite->runAction(
        act::sequence(animation, act::call(this, &EquipUpgradeForm::onActionCallBack)));
}

void EquipUpgradeForm::onActionCallBack() {
    m_strengthSprite->setVisible(false);
}

void EquipUpgradeForm::onEquipUpgradeSuccess(const GBEventArg& arg) {
    m_uiElements.get<gui::Button>("upgradebtn")->setEnable(true);
    if (m_selectedEquipItem) {
        // Setting the same piece again makes the cell read its new name; the click then fills the
        // panel and sets the button by level and copies, overriding the plain switch-on above.
        m_selectedEquipItem->setEquip(m_selectedEquipItem->equip());
        onEquipItemClick(m_selectedEquipItem, {});
    }
    if (m_ship && json::has(arg.json(), "ship")) m_ship->updateValue(json::at(arg.json(), "ship"));
    // Once the panel shows the upgraded piece, whose name has grown by its level, so that the bubble keeps
    // clear of the name that it will have.
    if (thePlayer().getIsNewbie() && tutorial::isAt(kStepUpgrade)) {
        m_guide.explain(m_exitBtn, "newbie1");
        tutorial::saveStep(kStepClose);
    }
}

void EquipUpgradeForm::onShipsRefreshed() {
    if (!m_ship) {
        dispose();
        return;
    }
    EquipTypeItem* kind = m_selectedTypeItem;
    // Choosing the kind again rebuilds the cells from the ship's new list of pieces; the choice of
    // piece starts over at the first place.
    m_selectedTypeItem = nullptr;
    if (kind) onEquipTypeItemClick(kind, {});
}

void EquipUpgradeForm::onPVMove(BaseObject*, const gui::SCHideArg& arg) {
    using Part = gui::SCHideArg::Part;
    m_uiElements.get<gui::Image>("leftarrow")
        ->setVisible(arg.part == Part::BEFORE_START || arg.part == Part::BOTH_ENDS);
    m_uiElements.get<gui::Image>("rightarrow")
        ->setVisible(arg.part == Part::AFTER_END || arg.part == Part::BOTH_ENDS);
}

// Elsewhere

void EquipUpgradeForm::onShopBtnClick(BaseObject*, const vek::EventArg& arg) {
    arg.handled = true;
    // The shop opens over this form; without it the form stays as it is.
    ui().showShipEquipShopForm();
}

void EquipUpgradeForm::onBuyEquipConfirm(MBCLICK_TYPE button) {
    if (button == MBCLICK_YES) ui().showShipEquipShopForm();
}

// The bag is opened before the form disposes of itself, as the ship to show comes from m_ship.
// With the ship gone the button just closes the form.
void EquipUpgradeForm::onEquipBtnClick(BaseObject*, const vek::EventArg& arg) {
    arg.handled = true;
    if (m_ship) ui().showShipBagForm(BAGTYPE_EQUIP, m_ship);
    dispose();
}

void EquipUpgradeForm::onSailBtnClick(BaseObject*, const vek::EventArg& arg) {
    arg.handled = true;
    if (m_ship) ui().showShipBagForm(BAGTYPE_SAILOR, m_ship);
    dispose();
}

void EquipUpgradeForm::entry() {
    WoodForm::entry();
    auto* upgrade = m_uiElements.get<gui::Button>("upgradebtn");
    if (!thePlayer().getIsNewbie() || !tutorial::isAt(kStepPointUpgrade)) return;
    // The state read here is the one that onEquipItemClick set for the chosen piece, so it tells
    // whether the copies are there.
    if (upgrade->isEnabled()) {
        m_guide.point(upgrade, POINT_LEFT);
        tutorial::setStep(kStepUpgrade);
    } else {
        // The copy that the lesson gave was sold or melted before it: the lesson shows the way out instead
        // of leaving the player before a button that cannot be used.
        m_guide.explain(m_exitBtn, "newbieLater");
        tutorial::setStep(kStepClose);
    }
}

void EquipUpgradeForm::onExitBtnClicked(BaseObject*, const vek::EventArg& arg) {
    if (thePlayer().getIsNewbie() && tutorial::isAt(kStepClose)) m_guide.close();
    arg.handled = true;
    dispose();
}
