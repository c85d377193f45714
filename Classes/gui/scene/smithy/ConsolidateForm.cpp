/*
 * Forges a piece of equipment from a reel, a base piece and further materials. The reel comes
 * either from setSelectItem() or from a list built shortly after init(); the base piece is the one
 * a teammate wears or the bag's highest. The build button sends the command, and the success event
 * covers the form with a mask whose single tap runs the forge animation and the bar. The end of
 * the animation shows the product, and confirming that message closes the form. The teammate's
 * reel, id and slot belong together and are cleared on success.
 */
#include "Classes/gui/scene/smithy/ConsolidateForm.h"

#include <cmath>

#include "Classes/entity/Consolidate.h"
#include "Classes/entity/EquipItem.h"
#include "Classes/entity/ForgeReelItem.h"
#include "Classes/entity/Kitbag.h"
#include "Classes/entity/MissionZone.h"
#include "Classes/entity/Team.h"
#include "Classes/gui/Screen.h"
#include "Classes/gui/form/MessageTips.h"
#include "Classes/gui/scene/smithy/EquipReelItem.h"
#include "Classes/gui/scene/smithy/MakingMask.h"
#include "Classes/gui/scene/smithy/SmithyLook.h"
#include "engine/scene/Animation.h"
#include "engine/scene/Director.h"
#include "tarsex/serializers/JsonAccess.h"
#include "tarsex/tarsex_gui/common/UIEditor.h"
#include "tarsex/tarsex_gui/controls/ScrollView.h"
#include "tarsex/tarsex_utils/TarsexUtils.h"

namespace {

constexpr int kMaskZ = 100;
// The mask's text, bar and forge stand at these fractions of the window's height, at its middle and at
// the scale that fits the window, whatever its width.
constexpr float kMaskTextHeight = 0.7f;
constexpr float kMaskBarHeight = 0.82f;
constexpr float kForgePictureHeight = 1.2f;

/// A point on the window's middle at `fraction` of half its height, scaled to fit the window.
Placement byWindowHeight(float fraction) {
    const Size window = engine::winSize();
    const float half = window.height * 0.5f;
    // The middle of the window answers to 1, so 1.2 lies above it: a window 600 high gives 300 *
    // 1.2 = 360. The cast drops fractions of a unit, as with a height of 750, where 0.7 gives
    // 262.5 and the point lands at 262.
    return at(window.width / 2, static_cast<float>(static_cast<int>(half * fraction)))
        .exact()
        .scaled(windowFitScale());
}
/// The forge's frames, which are in the smithy's sheet from the start: the form loads no animation.
constexpr int kForgeFrames = 11;
// Eleven frames of 0.2 seconds make the animation last 2.2 seconds.
constexpr float kForgeFrameSeconds = 0.2f;
// An empty bar takes 100 frames to fill, in one go, unlike the compose form's two halves.
constexpr float kProgressStep = 0.01f;
/// A base piece's strengthening above this carries over to the product.
constexpr int kLevelsLost = 5;
/// A base piece of this level comes from the shop rather than from a mission.
constexpr int kShopLevel = 1;

constexpr float kListWidth = 465;
/// Keeps the top and bottom rows off the panel's border.
constexpr float kListInset = 12;

Kitbag& bag() {
    return *thePlayer().m_kitbag;
}

/// A material's place among the four widgets of one kind, or -1.
template <class Widgets>
int rowOf(const Widgets& widgets, const BaseObject* sender) {
    // std::ssize gives a signed count to compare with the int index. The sender is matched by
    // address, so the row is known without storing a number in the widget.
    for (int i = 0; i < std::ssize(widgets); ++i) {
        if (widgets[i] == sender) return i;
    }
    return -1;
}

}  // namespace

// The layout must be loaded before the mask is built, which reads the size of the layout's
// background, and before the events below can touch the build button.
bool ConsolidateForm::init() {
    Form::init();
    buildLayout();
    buildMask();
    listen(GBE_FORGE_SUCCESS, &ConsolidateForm::onConsolidataSucc);
    listen(GBE_COMMAND_FAILED, [this](const GBEventArg& failed) {
        // The player may try again, with the same piece.
        if (failed.as<std::string>() == Consolidate::kCommand)
            m_buildBtn->setEnable(m_selectedReel && isCanBuild(m_selectedReel));
    });
    listen(GBE_BAG_ARRANGED, [this] { m_selectedReel.findAgain(); });
    // The action runs after init() has returned, which gives the opener time to call
    // setSelectItem(). Called directly here, showReelsUnlessGiven() would find no reel yet and
    // would build the list each time.
    runAction(act::call({this, &ConsolidateForm::showReelsUnlessGiven}));
    return true;
}

void ConsolidateForm::buildLayout() {
    m_elements = gui::loadLayout(this, "consolidate");
    m_elements.get<gui::Button>("ExitBtn")->bindEvtClick(this, &ConsolidateForm::onExitBtnClicked);
    m_elements.get<gui::Button>("ComposeTab")->bindEvtClick(this, &ConsolidateForm::onComposeClicked);
    m_elements.get<gui::Button>("StrengthTab")->bindEvtClick(this, &ConsolidateForm::onSmithBtnClicked);
    m_buildBtn = m_elements.get<gui::Button>("BuildBtn");
    m_buildBtn->bindEvtClick(this, &ConsolidateForm::onBuildBtnClicked);
    m_buildBtn->setEnable(false);
    for (int i = 0; i < kMaterialRows; ++i) {
        // The layout numbers these elements from 0, so row 0 is "FramImg0", "MaterialText0" and
        // "DropText0". Renaming them in the layout breaks this lookup.
        const std::string number = std::to_string(i);
        m_materialFrames[i] = m_elements.get<gui::Image>("FramImg" + number);
        m_materialTexts[i] = m_elements.get<FontText>("MaterialText" + number);
        m_dropTexts[i] = m_elements.get<FontText>("DropText" + number);
    }
    auto* equipBack = m_elements.get<gui::Image>("EquipBackIamg");
    m_equipIcon = addImage(equipBack, "team_equipdi.png", centreOf(equipBack));
    for (int i = 0; i < kMaterialRows; ++i) {
        m_dropTexts[i]->clickTarget = true;
        m_materialIcons[i] =
            addImage(m_materialFrames[i], "make_clothes_1.png", centreOf(m_materialFrames[i]).z(1));
        // Frame, drop text and name lead to the same question. They need three handlers because
        // each one looks for the sender in its own array.
        m_materialFrames[i]->bindEvtClick(this, &ConsolidateForm::onFramClick);
        m_dropTexts[i]->bindEvtClick(this, &ConsolidateForm::onDropTextClick);
        m_materialTexts[i]->bindEvtClick(this, &ConsolidateForm::onMaterTextClick);
    }
}

void ConsolidateForm::buildMask() {
    // The cover darkens the whole window, which is the board's size only where the window has the design's
    // shape.
    const Size back = m_elements.get("BackGroundImg")->getContentSize();
    // Takes the larger value on each axis: a board of 960 by 640 in a window of 1136 by 640 gets a
    // cover of 1136 by 640.
    const Size window = engine::winSize();
    const Size cover{std::max(back.width, window.width), std::max(back.height, window.height)};
    m_mask = add<MakingMask>(this, at(cover.width * 0.5f, cover.height * 0.5f).exact().z(kMaskZ), cover,
                             "item227", byWindowHeight(kMaskTextHeight), byWindowHeight(kMaskBarHeight));
    m_mask->bindEvtClick(this, &ConsolidateForm::onMaskImageClicked);
}

// Showing a reel

void ConsolidateForm::setSelectItem(const std::string& reelID, int slot, const std::string& teammateID) {
    // Stored before the reel is looked up, and kept even if the bag lacks it: baseOf() compares
    // against this id, and showReelsUnlessGiven() builds no list while it is set.
    m_teammateReelId = reelID;
    m_teammateId = teammateID;
    m_equipSlot = slot;
    m_selectedReel.choose(reelID);
    if (!m_selectedReel) return;
    m_buildBtn->setEnable(false);
    setPanelText();
    setReelItemInfo(levelOffsetOf(getEquipByTeammateId(teammateID)));
}

void ConsolidateForm::setSelectItem(const std::string& reelID) {
    if (reelID.empty()) return;
    m_selectedReel.choose(reelID);
    if (!m_selectedReel) return;
    setPanelText();
    // Material 0 of a reel is its base piece. Of the bag's pieces of that kind the one with the
    // highest level is taken, as when building.
    setReelItemInfo(levelOffsetOf(bag().getEquipMaxLevelByResID(m_selectedReel->m_materialIDs[0])));
}

EquipItem* ConsolidateForm::getEquipByTeammateId(const std::string& teammateID) const {
    const Teammate* teammate = thePlayer().currentTeam().getTeamateByID(teammateID);
    // The slot is checked before it is added to ITEM_TYPE_WEAPON, so equipment slots and item
    // types must run in the same order. An unknown teammate or a slot out of range gives null,
    // which callers treat as no base piece.
    if (!teammate || m_equipSlot < EQUIP_TYE_WEAPON || m_equipSlot > EQUIP_TYE_FOOT) return nullptr;
    return teammate->getEquipItem(ITEM_TYPE_WEAPON + m_equipSlot);
}

// The worn piece serves only the reel that came together with the teammate; any other reel draws
// its base from the bag.
EquipItem* ConsolidateForm::baseOf(const ForgeReelItem* reel) const {
    if (reel->queryStr("itemID") == m_teammateReelId) return getEquipByTeammateId(m_teammateId);
    return bag().getEquipMaxLevelByResID(reel->m_materialIDs[0]);
}

int ConsolidateForm::levelOffsetOf(const EquipItem* base) {
    // A base of upLevel 12 hands on 7. One of 4 would give -1, which max() raises to 0, and a
    // missing base gives 0 as well.
    return base ? std::max(0, base->queryInt("upLevel") - kLevelsLost) : 0;
}

bool ConsolidateForm::isCanBuild(const ForgeReelItem* reel) const {
    if (!baseOf(reel)) return false;
    // Starts at 1 because material 0 is the base piece, which was checked above by its mere
    // presence.
    for (int i = 1; i < kMaterialRows; ++i) {
        // The reel names a kind of goods, while the count is asked by the record's itemID, so the
        // record has to be found first; a kind the bag doesn't hold fails here. Holding exactly
        // the needed count passes.
        const GoodsItem* goods = bag().getGoodsItemByResID(reel->m_materialIDs[i]);
        if (!goods) return false;
        if (bag().getGoodsItemCount(goods->queryStr("itemID")) < std::atoi(reel->m_materialCounts[i].c_str()))
            return false;
    }
    return true;
}

// The reel list, for a form that was given no reel

void ConsolidateForm::showReelsUnlessGiven() {
    // The second test covers a reel that was given but is not in the bag: the list stays away then
    // too.
    if (!m_selectedReel && m_teammateReelId.empty()) buildReelList();
}

void ConsolidateForm::buildReelList() {
    std::vector<EquipReelItem*> rows;
    for (Item* item : bag().getItemList(KITBAGITEM_TYPE_FORGE_REEL)) {
        auto* reel = static_cast<ForgeReelItem*>(item);
        const std::string id = reel->queryStr("itemID");
        // Each itemID gets one row, even if the bag lists it twice. The search covers the rows
        // made so far.
        if (std::ranges::any_of(rows, [&](const EquipReelItem* row) { return row->reelItemId == id; }))
            continue;
        auto* row = createInst<EquipReelItem>(getRoot());
        row->setReelItem(reel, levelOffsetOf(bag().getEquipMaxLevelByResID(reel->m_materialIDs[0])));
        row->setIsBuild(isCanBuild(reel));
        row->bindEvtClick(this, &ConsolidateForm::onReelClicked);
        rows.push_back(row);
    }
    // Returns before anything is hidden, and guarantees that the calls to front() below have a
    // row.
    if (rows.empty()) return;

    // These widgets describe a single reel and occupy the panel that the list is about to fill.
    for (const char* name : {"EquipBackIamg", "EquipNameText", "EntryStr1", "EntryValue1", "EntryStr2",
                             "EntryValue2", "EntryStr3", "EntryValue3"}) {
        m_elements.get(name)->setVisible(false);
    }
    auto* panel = m_elements.get("EquipPanel");
    // The list shows whole rows only; the others scroll into sight.
    const float rowHeight = rows.front()->getHeight();
    const float room = panel->getContentSize().height - 2 * kListInset;
    m_reelList = add<gui::ScrollView>(panel, centreOf(panel).z(1), kListWidth,
                                      std::floor(room / rowHeight) * rowHeight, 1);
    m_reelList->m_fGapX = 0;
    m_reelList->m_fGapY = 0;
    m_reelList->setItems(rows);
    m_reelList->sortAs<EquipReelItem>([](const EquipReelItem* a, const EquipReelItem* b) {
        // Reels with the higher buildState come first, and among equals the lower equipment level.
        if (a->buildState != b->buildState) return a->buildState > b->buildState;
        return a->equipLevel < b->equipLevel;
    });
    // Read back after sorting, so that front() is the topmost row, which is then chosen as if it
    // had been tapped.
    m_reelRows = m_reelList->itemsAs<EquipReelItem>();
    const vek::EventArg arg;
    onReelClicked(m_reelRows.front(), arg);
}

void ConsolidateForm::onReelClicked(BaseObject* sender, const vek::EventArg&) {
    auto* chosen = static_cast<EquipReelItem*>(sender);
    // One pass marks the chosen row and unmarks the others.
    for (EquipReelItem* row : m_reelRows) row->setClick(row == chosen);
    m_selectedReel.choose(chosen->reelItemId);
    if (!m_selectedReel) return;
    // Off before the check, so that a reel lacking something can't inherit a live button from the
    // row chosen before.
    m_buildBtn->setEnable(false);
    if (isCanBuild(m_selectedReel)) m_buildBtn->setEnable(true);
    setPanelText();
}

// Forging

void ConsolidateForm::onBuildBtnClicked() {
    // Off before the command is sent, so that a second tap can't send another. The failure
    // listener in init() switches it on again if the reel can still be built.
    m_buildBtn->setEnable(false);
    if (!m_selectedReel) return;
    const std::string reelID = m_selectedReel->queryStr("itemID");
    // Remembered now for the result message, because the reel may be gone from the bag by the time
    // the animation ends.
    m_productId = m_selectedReel->queryStr("equipID");
    if (reelID == m_teammateReelId) {
        // The command's position is one more than the slot, so slot 2 is sent as 3. For a piece
        // from the bag, the branch below sends an empty teammate id and the piece's own "pos".
        thePlayer().m_consolidate->onConsolidate(reelID, m_teammateId, m_equipSlot + 1);
    } else {
        const EquipItem* base = bag().getEquipMaxLevelByResID(m_selectedReel->m_materialIDs[0]);
        if (!base) return;
        thePlayer().m_consolidate->onConsolidate(reelID, "", base->queryInt("pos"));
    }
}

void ConsolidateForm::onConsolidataSucc(const GBEventArg& arg) {
    // With these cleared, baseOf() takes the base of any later reel from the bag, not from the
    // teammate. The slot's -1 stands for none.
    m_teammateId.clear();
    m_teammateReelId.clear();
    m_equipSlot = -1;
    m_mask->cover(byWindowHeight(kForgePictureHeight));
    // Kept until the animation ends, when the message reads the new piece's level from it.
    m_forgedEquip = arg.as<EquipItem*>();
}

void ConsolidateForm::onMaskImageClicked() {
    // A tap during the animation is ignored, as it would start a second run and so a second result
    // message.
    if (m_busy) return;
    m_busy = true;
    auto* forging = engine::create<engine::Animation>(kForgeFrameSeconds);
    for (int n = 1; n <= kForgeFrames; ++n) {
        // A frame that is missing from the sheet is skipped, which shortens the animation but does
        // not stop it.
        if (engine::SpriteFrame* frame = utils::getSpriteFrame("other_dt" + std::to_string(n) + ".png"))
            forging->addFrame(frame);
    }
    gui::Image* picture = m_mask->picture();
    if (!picture) return;
    // The end of the animation, not a full bar, leads on to the result; the bar runs beside it
    // through update().
    picture->runAction(
        act::sequence(act::animate(forging), act::call({this, &ConsolidateForm::onActionCallBack})));
    scheduleUpdate();
}

void ConsolidateForm::update(float) {
    if (m_mask->fill(kProgressStep)) unscheduleUpdate();
}

void ConsolidateForm::onActionCallBack() {
    m_busy = false;
    m_mask->uncover();

    const std::string& product = m_productId;
    const Json::Value& entry = smithy::itemEntry(product);
    std::string name = json::asString(entry, "name");
    // The kept piece may be null or of another kind than the product, so both are tested before
    // its level is used. An upLevel of 7 adds "+7" to the name, and 0 adds nothing.
    const EquipItem* forged = m_forgedEquip;
    if (forged && forged->queryStr("resID") == product && forged->queryInt("upLevel") != 0)
        name += "+" + std::to_string(forged->queryInt("upLevel"));
    MessageTips* tips = smithy::showMadeItem(json::asString(entry, "iconPath"), tr("fore5") + name, name,
                                             qualityColour(json::asString(entry, "quality")), "");
    if (!tips) return;
    tips->bindEvtonConfirmCallBack(this, &ConsolidateForm::onConfirmCallBack);
    // While forge reels remain, the form stays behind the message until the player confirms, and
    // that closes it.
    if (!bag().getItemList(KITBAGITEM_TYPE_FORGE_REEL).empty()) {
        setPanelText();
        return;
    }
    // The last reel is used up and the form closes at once; the message outlives it and must not
    // call back into it.
    tips->unbindEvtonConfirmCallBack(this, &ConsolidateForm::onConfirmCallBack);
    dispose();
}

void ConsolidateForm::onConfirmCallBack(BaseObject*, const vek::EventArg& arg) {
    m_busy = false;
    arg.handled = true;
    dispose();
}

void ConsolidateForm::onExitBtnClicked(BaseObject*, const vek::EventArg& arg) {
    arg.handled = true;
    dispose();
}

void ConsolidateForm::onComposeClicked(BaseObject*, const vek::EventArg& arg) {
    // Without a compose reel the other tab would be empty, so a tip is shown and this form stays.
    if (bag().getItemList(KITBAGITEM_TYPE_COMPOSE_REEL).empty()) {
        gui::showTip(tr("fore8"));
        return;
    }
    // Closing waits until the new form exists, so a failed opening leaves the player where they
    // were.
    if (!ui().createComposeForm()) return;
    arg.handled = true;
    dispose();
}

void ConsolidateForm::onSmithBtnClicked(BaseObject*, const vek::EventArg& arg) {
    if (!ui().createStrengthForm()) return;
    arg.handled = true;
    dispose();
}

// Where a material comes from

void ConsolidateForm::onFramClick(BaseObject* sender, const vek::EventArg& arg) {
    onMaterialRowClick(rowOf(m_materialFrames, sender), arg);
}

void ConsolidateForm::onDropTextClick(BaseObject* sender, const vek::EventArg& arg) {
    onMaterialRowClick(rowOf(m_dropTexts, sender), arg);
}

void ConsolidateForm::onMaterTextClick(BaseObject* sender, const vek::EventArg& arg) {
    onMaterialRowClick(rowOf(m_materialTexts, sender), arg);
}

// The three click handlers meet here. A row of -1, from a sender that is not in the array, ends
// the click without a question.
void ConsolidateForm::onMaterialRowClick(int row, const vek::EventArg& arg) {
    arg.handled = true;
    if (row < 0) return;
    // Only the base piece brings its quality along; for the other rows the empty text makes
    // gotoLevels() fall back to green.
    gotoLevels(row, m_dropIds[row], m_materialNames[row], row == 0 ? m_baseQuality : "");
}

void ConsolidateForm::gotoLevels(int row, const std::string& dropID, const std::string& name,
                                 const std::string& quality) {
    // Stored in a member because the answer arrives later, in onConfirmClick(), which receives
    // nothing but the button.
    m_dropMissionId = dropID;
    const FontStyleMap styles = tag1(name, quality.empty() ? "green_1" : qualityColour(quality));
    // The shop is offered only for row 0 with a base piece of level 1. Row 2 of the same reel
    // still asks about a mission, as does row 0 with a base of level 10.
    if (row != 0 || m_baseLevel != kShopLevel) {
        gui::showMessageBoxID("equip08", styles, AlertHandler(this, &ConsolidateForm::onConfirmClick),
                              MT_YESNO);
    } else {
        gui::showMessageBoxID("equip11", styles, AlertHandler(this, &ConsolidateForm::onShopClick), MT_YESNO);
    }
}

void ConsolidateForm::onConfirmClick(MBCLICK_TYPE button) {
    // A material without a mission of its own has an empty id, and Yes then does nothing.
    if (button != MBCLICK_YES || m_dropMissionId.empty()) return;
    // A mission that is not open yet gives a tip and leaves the form as it is, so the player can
    // choose another material.
    if (!thePlayer().m_missionZone->isMissionOpened(m_dropMissionId)) {
        gui::showTipID("checkpoint20");
        return;
    }
    if (gui::Root* root = gui::Desktop::currentRoot()) root->setIsMenuPause(true);
    // The world scene is shown first and the mission form after it; this form goes last, since
    // m_dropMissionId, one of its members, is read until then.
    UIFactory::showWorldSceneFromHarbour(false);
    ui().showMissionForm(m_dropMissionId, false);
    dispose();
}

void ConsolidateForm::onShopClick(MBCLICK_TYPE button) {
    if (button != MBCLICK_YES) return;
    // The form closes only if the shop really opened.
    if (ui().showShopForm(SHOP_TYPE_WEAPON)) dispose();
}
