// How the voyage screen is built.
#include "Classes/gui/scene/sailing/SailForm.h"

#include <algorithm>

#include "Classes/SimpleSound.h"
#include "Classes/entity/Dock/Dock.h"
#include "Classes/entity/Dock/Sail.h"
#include "Classes/gui/Screen.h"
#include "Classes/gui/ShipAtSea.h"
#include "Classes/gui/TipManager.h"
#include "Classes/gui/scene/sailing/SailAnimaForm.h"
#include "Classes/gui/scene/sailing/SailShip.h"
#include "Classes/gui/scene/sailing/SeaPointGrid.h"
#include "Classes/gui/widget/SaySequence.h"
#include "Classes/gui/widget/ShipEnduBar.h"
#include "Classes/gui/widget/ShipFoodBar.h"
#include "engine/io/KeyValueStore.h"
#include "tarsex/tarsex_gui/common/UIEditor.h"

namespace {

constexpr char kBackground[] = "datas/picture/ui/back_image/scene/scene_haiyuxiangqing.jpg";
constexpr const char* kAnimationFiles[] = {"datas/picture/cartoon/battle/battle_guangxiao.xml",
                                           "datas/picture/cartoon/battle/xianjin.xml",
                                           SailAnimaForm::kEventAnimations};

// The clouds lie below the frame, so the bottom bar and the title stay in front of them.
constexpr int kCloudZ = 3;
constexpr int kFrameZ = 4;
constexpr int kHintZ = 100;
constexpr Placement kHelm = onScreen(-70, 50, ALIGN_BOTTOM_RIGHT);
constexpr Placement kTitle = onScreen(0, -35, ALIGN_TOP_CENTER).z(kFrameZ);
constexpr Size kBarSize{100, 30};
// A column of the bottom bar's picture with planks only, left of the well of the ship's name: it draws the
// planks out to the window's sides in a window wider than the bar.
constexpr float kBarPlanksColumn = 120;
constexpr float kUpperCloudsDrop = 50;
constexpr float kLowerCloudsPeriod = 100;
constexpr float kUpperCloudsPeriod = 110;

constexpr float kOpeningSeconds = 0.5f;
constexpr int kOpeningColumns = 16;
constexpr int kOpeningRows = 12;
constexpr unsigned kOpeningSeed = 25;

// Up to and with this VIP level, restoreSpeed puts the player back to the normal speed.
constexpr int kHighestSlowVipLevel = 2;

/// Two for a moment, while a gate replaces one voyage form by another.
int livingForms = 0;

}  // namespace

SailForm::SailForm(gui::Root* root, std::string areaId)
    : Form(root), m_areaId(std::move(areaId)), m_seaArea(thePlayer().m_sail->getSeaArea(m_areaId)) {
    // Counted here and not in init, so that the destructor's decrement also balances a form whose
    // init has failed.
    ++livingForms;
}

// Only the last living form cleans up. When a gate has opened a second form the count is 2; the
// old form's destructor brings it to 1 and returns, so the new form keeps its animations, its tip
// setting and m_onSea. The loader, the tip manager and the player are each tested for null, so the
// cleanup does not depend on their still being there.
SailForm::~SailForm() {
    if (--livingForms > 0) return;
    if (AnimationLoader* loader = AnimationLoader::existingInstance()) {
        for (const char* file : kAnimationFiles) loader->freeAnimations(file);
    }
    if (TipManager* tips = TipManager::existingInstance()) tips->m_waitForAlerts = true;
    if (Player* player = currentPlayer()) player->m_sail->m_onSea = false;
}

// Fails before anything is built when the area is unknown. The order of the steps matters:
// SetSailIslands needs m_backImg, buildShip needs the cells from initPoints, and restoreSpeed
// needs the speed button from buildLayout. checkState comes last, once the widgets stand and the
// listeners are in place.
bool SailForm::init() {
    if (!m_seaArea || !Form::init()) return false;
    thePlayer().m_sail->m_onSea = true;
    // The events' animations are dialogs, and their tips belong with them.
    TipManager::instance()->m_waitForAlerts = false;

    loadAnimations();
    buildLayout();
    m_backImg = addImage(this, kBackground, onScreen(0, 0, ALIGN_CENTER));
    buildBottomBar();
    buildSky();
    initPoints();
    SetSailIslands(json::at(tables().oceanPos(), m_areaId, "pos"));
    buildShip();
    updatePointsState();
    buildHint();
    startOpening();

    listen(GBE_NAVIGATION_NEXT_POINT, &SailForm::onNextPointSuccess);
    listen(GBE_COMMAND_FAILED, &SailForm::onStepFailed);
    listen(GBE_BATTLE_RESULT_CLOSED, &SailForm::onBattleResultClosed);
    listen(GBE_SUPPLY_DONE, &SailForm::onSupplySucc);
    listen(GBE_NAVIGATION_BACK, &SailForm::onSailBack);
    restoreSpeed();
    checkState();
    return true;
}

void SailForm::loadAnimations() {
    for (const char* file : kAnimationFiles) animations().loadAnimations(file);
}

void SailForm::buildLayout() {
    m_uiElements = gui::loadLayout(this, "sailform");
    m_uiElements.get<gui::Button>("speed")->bindEvtClick(this, &SailForm::onSpeedBtnClick);
    m_uiElements.get<gui::Button>("supply")->bindEvtClick(this, &SailForm::onSupplyClick);
    m_uiElements.get<gui::Button>("backbtn")->bindEvtClick(this, &SailForm::onExitBtnClick);
    m_uiElements.get<gui::Button>("townbtn")->bindEvtClick(this, &SailForm::onTownBtnBtnClick);
    m_uiElements.get<FontText>("name")->setText(json::asString(tables().oceanPos(), m_areaId, "name"));
}

void SailForm::buildBottomBar() {
    auto* bar = m_bottomBar = addImage(this, "quest_di.png");
    place(bar, onScreen(0, bar->getHeight() / 2, ALIGN_BOTTOM_CENTER).z(kFrameZ));
    widenToWindow(*bar, kBarPlanksColumn);
    m_forwardBtn = addButton(this, "quest_hangxinganniu.png", kHelm.z(9), this, &SailForm::onForwardBtnClick);
    m_forwardImg = addImage(this, "quest_hangxing.png", kHelm.z(10));

    // The bar's parts share this point, halfway along and a fifth of the way up, and differ in
    // their offsets from it.
    const Placement row = at(bar, 0.5f, 0.2f);
    m_routeBtn = addButton(bar, "quest_genghuan.png", row.offset(-400, 0), this, &SailForm::onRouteBtnClick);
    // The name is left out when the dock has no ship in use.
    if (const Ship* ship = thePlayer().currentDock().m_usingShip) {
        addText(bar, ship->queryStr("name"), "white_1", row.offset(-200, -3));
    }
    m_enduBar = add<ShipEnduBar>(bar, row.offset(180, -3).z(1), kBarSize);
    m_foodBar = add<ShipFoodBar>(bar, row.offset(0, -3).z(1), kBarSize);
}

void SailForm::buildSky() {
    const auto addClouds = [this](float height, float period) {
        add<gui::SaySequence>(this, unplaced().z(kCloudZ), gui::SAYLAYOUT_UP, height, period)->runSayLayout();
    };
    addClouds(0, kLowerCloudsPeriod);
    addClouds(getHeight() - kUpperCloudsDrop, kUpperCloudsPeriod);
    addImage(this, "battle_biaotidikuang.png", kTitle);
}

void SailForm::initPoints() {
    // The size of a cell is that of the plain cell's picture, so a new picture of another size
    // changes the spacing and the touch areas with it.
    m_geometry = {m_seaArea->m_columns, m_seaArea->m_rows,
                  utils::getSpriteFrame(SeaPointGrid::kPlainPicture)->getOriginalSize()};
    m_panel = addGroup(this, m_geometry.size(), onScreenY(0, 0, ALIGN_CENTER).anchor(kCentre));
    m_panel->clickTarget = m_panel->moveReceiver = true;
    m_panel->bindEvtTouchBegan(this, &SailForm::onPanelTouchBegan);
    m_panel->bindEvtTouchMoved(this, &SailForm::onPanelTouchMoved);
    m_panel->bindEvtTouchEnded(this, &SailForm::onPanelTouchEnded);

    // The cells are stored in the order of m_points. getSeaPointWgt finds them by column + row *
    // columns, so that list has to run row by row from row 0.
    for (const auto& point : m_seaArea->m_points) {
        const HexGrid::Cell cell{point->m_x, point->m_y};
        m_grids.push_back(
            add<SeaPointGrid>(m_panel, at(m_geometry.centreOf(cell)), point.get(), m_geometry.edgeOf(cell)));
    }
}

// The islands are children of the background picture, so their positions are in its coordinates
// and not in the panel's. An island's ID is also the name of its picture.
void SailForm::SetSailIslands(const Json::Value& islands) {
    for (const Json::Value& island : islands) {
        addImage(m_backImg, json::asString(island, "ID"),
                 at(json::asFloat(island, "pos", 0), json::asFloat(island, "pos", 1)).z(1));
    }
}

// The ship is a child of the panel and so shares the cells' coordinates. Its index goes into
// m_grids unchecked, which is why the cells must exist by now.
void SailForm::buildShip() {
    m_ship = add<SailShip>(m_panel);
    m_ship->sailAs(ship_at_sea::sailing());
    m_ship->setToGrid(m_grids[m_seaArea->getShipIndex()]);
    m_ship->bindEvtMoveEnd(this, &SailForm::onStepEnd);
    m_ship->setState(*m_seaArea);
}

void SailForm::buildHint() {
    addImage(this, "login_tishi.png", onScreen(40, 80, ALIGN_BOTTOM_LEFT).z(kHintZ));
    m_hintText = addText(this, gui::getMessageStringID("ocean37"), "white_1",
                         onScreen(70, 80, ALIGN_BOTTOM_LEFT).anchor(kLeft).z(kHintZ));
}

// The rectangle spans the window's width from the bottom edge to the highest of the three tops:
// tops at 90, 130 and 95 give a height of 130.
engine::Rect SailForm::tipsStandAbove() const {
    float top = 0;
    for (const Widget* part : {m_bottomBar, m_forwardBtn, m_hintText})
        top = std::max(top, part->boundingBoxToScene().maxY());
    return {0, 0, engine::winSize().width, top};
}

// Plays the scattering of the tiles backwards, so that the panel puts itself together. Touches
// stay off until onShuffleActionEnd turns them on again, and the fixed seed gives the same pattern
// on each opening.
void SailForm::startOpening() {
    m_bTouchEnabled = false;
    auto* scatter = act::shuffleTiles(kOpeningSeconds, kOpeningColumns, kOpeningRows, kOpeningSeed);
    m_panel->runAction(act::sequence(scatter->reverse(), act::call(this, &SailForm::onShuffleActionEnd)));
}

void SailForm::onShuffleActionEnd() {
    m_bTouchEnabled = true;
    // The treasures fade in only now, when the panel's tiles are back in their places.
    for (const SailPoint* point : m_seaArea->m_treasurePoints) getSeaPointWgt(point)->imgFadeIn();
    // The tile effect is over, so the panel lets go of the grid.
    m_panel->setGrid(nullptr);
    // The lesson starts last, when touches are on again.
    if (thePlayer().getIsNewbie()) startLesson();
}

void SailForm::restoreSpeed() {
    engine::KeyValueStore& store = engine::KeyValueStore::instance();
    // The ship's moves read the same setting. A player who may not quicken starts at the normal speed; one
    // who may keeps the speed last chosen, and until the first choice the store holds none.
    if (thePlayer().vipLevel() <= kHighestSlowVipLevel) store.setFloat(sail_speed::kKey, sail_speed::kNormal);
    // showSpeed and not setSpeed, so that merely opening the form does not store a choice.
    showSpeed(store.getFloat(sail_speed::kKey, sail_speed::kNormal));
}

void SailForm::setSpeed(float stepDelay) {
    engine::KeyValueStore::instance().setFloat(sail_speed::kKey, stepDelay);
    showSpeed(stepDelay);
}

// Sets the delay for this form and the button's picture, without storing anything. The comparison
// is exact: a delay other than kQuick itself gets the first picture.
void SailForm::showSpeed(float stepDelay) {
    m_stepDelay = stepDelay;
    m_uiElements.get("speed")->setPicture(stepDelay == sail_speed::kQuick ? "quest_jiasu2.png"
                                                                          : "quest_jiasu1.png");
}

void SailForm::updatePointsState() {
    for (SeaPointGrid* cell : m_grids) {
        const SailPoint& point = *cell->point();
        // A cell that was passed but now lies on the drawn route has another state than
        // SAILPOS_NORMAL; it goes to resetState, so that the route's state is not covered by the
        // passed look.
        if (point.m_passed && point.m_state == SAILPOS_NORMAL) {
            cell->setPassed();
        } else {
            cell->resetState();
        }
    }
}

SeaPointGrid* SailForm::getSeaPointWgt(int row, int column) const {
    // In a grid 8 columns wide, row 2 and column 3 give the index 3 + 2 * 8 = 19. The test comes
    // first because a column of 8 would otherwise land in the next row.
    return m_geometry.contains({column, row}) ? m_grids[column + row * m_geometry.columns] : nullptr;
}

// Also null for a point near the rim of a hexagon, since cellAt accepts only points close to a
// centre.
SeaPointGrid* SailForm::getSeaPointWgt(Vec2 position) const {
    const auto cell = m_geometry.cellAt(position);
    return cell ? getSeaPointWgt(cell->row, cell->column) : nullptr;
}

SeaPointGrid* SailForm::getSeaPointWgt(const SailPoint* point) const {
    // m_y is the row and m_x the column, hence their order here.
    return point ? getSeaPointWgt(point->m_y, point->m_x) : nullptr;
}
