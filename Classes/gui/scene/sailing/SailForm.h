// The voyage: one sea area as a grid of hexagons, the route that the player draws on it, and the ship that
// sails that route with one request a cell.
//
// A step runs checkState -> forward -> (reply) onNextPointSuccess -> (move) onStepEnd -> eventFlow ->
// (wait) processEvent, and the end of its event calls checkState again.
#pragma once

#include <json/value.h>

#include <vector>

#include "Classes/gui/KeepsTipsClear.h"
#include "Classes/gui/TutorialGuide.h"
#include "Classes/gui/scene/sailing/HexGrid.h"
#include "Classes/gui/scene/sailing/SailSpeed.h"
#include "tarsex/tarsex_gui/common/UILayout.h"

class FontText;
class SailPoint;
class SailShip;
class SeaArea;
class SeaPointGrid;
class ShipStockBar;

class SailForm : public gui::Form, public KeepsTipsClear {
public:
    SailForm(gui::Root* root, std::string areaId);
    ~SailForm() override;

    bool init() override;
    /// The bar along the bottom, with the ship's name, its stocks and the helm, and the line above it that
    /// tells how to sail.
    engine::Rect tipsStandAbove() const override;
    void onActive(void* data) override;

    /// Each is null where there is no cell. `position` is in the grid panel's coordinates.
    SeaPointGrid* getSeaPointWgt(int row, int column) const;
    SeaPointGrid* getSeaPointWgt(engine::Vec2 position) const;
    SeaPointGrid* getSeaPointWgt(const SailPoint* point) const;

    /// Restricts the player's route to these points, of which the ship's comes first.
    void setFixedPath(std::vector<SailPoint*> points) { m_fixedPath = std::move(points); }
    void setFixedPath(const std::vector<std::string>& pointIds);
    const std::vector<SailPoint*>& fixedPath() const { return m_fixedPath; }

private:
    using Step = void (SailForm::*)();

    // SailForm.cpp
    void loadAnimations();
    void buildLayout();
    void buildBottomBar();
    void buildSky();
    void initPoints();
    void SetSailIslands(const Json::Value& islands);
    void buildShip();
    void buildHint();
    void startOpening();
    void onShuffleActionEnd();
    void restoreSpeed();
    /// Also remembers it.
    void setSpeed(float stepDelay);
    void showSpeed(float stepDelay);
    void updatePointsState();

    // SailFormRoute.cpp
    void onPanelTouchBegan(BaseObject* sender, const gui::UIEventTouchArg& arg);
    void onPanelTouchMoved(BaseObject* sender, const gui::UIEventTouchArg& arg);
    void onPanelTouchEnded();
    /// Null when the touch may not change the route.
    SailPoint* pointToLink(const gui::UIEventTouchArg& arg) const;
    /// Extends the route. False when the new part has met it.
    bool linkGrid(const SailPoint* target);
    void colourRoutePoint(int index);
    void onRouteBtnClick();

    // SailFormSteps.cpp
    void onForwardBtnClick();
    void checkState();
    void onBattleResultClosed();
    void endLostLesson();
    /// Over the ship, what the step's fight earned or lost that its board did not tell.
    void tellWhatTheBoardLeftOut();
    void markTaskRaiders();
    void endVoyage();
    void forward();
    void setSailing(bool sailing);
    void onForwardAction();
    void onNextPointSuccess(const Json::Value& reply);
    void onStepFailed(const std::string& command);
    void onStepEnd();
    void eventFlow();
    void delayToDo(float factor, Step next);
    int stepsLeft() const;
    void onSpeedBtnClick();
    void onSupplyClick();
    void onSupplySucc();
    void onExitBtnClick();
    void onCancelSail();
    void onSailBack();
    void onTownBtnBtnClick();

    // SailFormEvents.cpp
    void processEvent();
    void playEvent();
    void showSailorTip() const;
    void showShortageWarning();
    std::string eventText() const;
    int eventType() const;
    /// Shows on the bars the dock's food and endurance as they were before the step's event, and before
    /// the step spent its passage unless `spent`: the reply brings them as they are after both.
    void showStockBeforeEvent(bool spent);
    void showEventTip() const;
    gui::Form* playAnimation(const char* name, Step next);
    void startFight(const char* animation);
    void fightMonster();
    void processStromEvent();
    void rockAnima();
    void showPrize(const Json::Value& prize, Step next);
    const Json::Value& foundPiece() const;
    void treasureAnima();
    void getTreasure();
    void boxAnima();
    void getBox();
    void transmitAnima();
    void transmit();

    // SailFormBuffs.cpp
    void showBuffAction();
    void showBothBuffs(const Json::Value& buffs);
    /// Turns the text red, or back to white if the last call of all turned a text red.
    static void changeColor(FontText* label);

    // SailFormTutorial.cpp
    void onNewbieTask();
    bool takeTutorialTurn(std::span<const int> steps);
    void startLesson();
    bool isRaidLesson();
    void teachRoute(const std::string& targetId);
    void traceRoute(NewbieForm& overlay);
    void teachHelm();
    void onSelectedRightPath();

    std::string m_areaId;
    SeaArea* m_seaArea;
    HexGrid m_geometry;
    std::vector<SailPoint*> m_fixedPath;  ///< Empty while the player may touch any cell.
    TutorialGuide m_guide;

    gui::UILayout m_uiElements;
    Widget* m_backImg = nullptr;
    Widget* m_forwardBtn = nullptr;
    Widget* m_forwardImg = nullptr;
    Widget* m_routeBtn = nullptr;
    Widget* m_bottomBar = nullptr;
    Widget* m_hintText = nullptr;
    Widget* m_panel = nullptr;
    std::vector<SeaPointGrid*> m_grids;  ///< In the order of the area's points.
    SailShip* m_ship = nullptr;
    ShipStockBar* m_foodBar = nullptr;
    ShipStockBar* m_enduBar = nullptr;

    Json::Value m_stepReply;
    float m_stepDelay = sail_speed::kNormal;
    bool m_stepUnderWay = false;  ///< From a step's request to the end of its event.
    int m_helmLessonStep = 0;     ///< The helm lesson's step whose turn sent the step under way, or 0.
    /// A fight of this voyage is under way, and the closing of its result goes on with the voyage. Other
    /// screens close with the same event, such as a completed treasure set, after which the voyage has gone
    /// on by itself.
    bool m_awaitingBattle = false;
    bool m_replyPending = false;  ///< The reply's event waits for the ship to arrive.
    bool m_eventDone = false;
};
