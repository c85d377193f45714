// The map of all sea areas, from which a voyage starts.
#pragma once

#include <map>
#include <vector>

#include "Classes/gui/KeepsTipsClear.h"
#include "Classes/gui/TutorialGuide.h"
#include "tarsex/tarsex_gui/common/AlertHandler.h"

class CheckPoint;

// One selection serves the whole way from the tap to the voyage: neither the questions nor the
// start events carry an area, so their handlers take it from m_areaId.
class SeaForm : public gui::Form, public KeepsTipsClear {
public:
    // An empty areaId is allowed; the marker then goes to the player's best ocean.
    SeaForm(gui::Root* root, std::string areaId) : Form(root), m_areaId(std::move(areaId)) {}
    ~SeaForm() override;

    bool init() override;
    void onActive(void* data) override;

    // Always empty: this form reports the places of its names through namesShown() instead.
    engine::Rect tipsStandAbove() const override { return {}; }
    /// The sea areas' names.
    std::vector<engine::Rect> namesShown() const override;

private:
    void buildTitle();
    void onSeaView();
    void showAnimate();
    void resetSea(const std::string& areaId);

    void onSeaAreaClick(CheckPoint* checkPoint);
    void explainLock() const;
    void onSailConfirm();
    void onUseCompassConfirm(MBCLICK_TYPE button);
    void startVoyage(bool withCompass);
    void onStartFailed(const std::string& command);
    void showSailForm();
    void useCompassSucc();
    void onExitBtnClicked(BaseObject* sender, const vek::EventArg& arg);

    void onNewbieTask();
    void liftArea(const std::string& areaId);

    std::string m_areaId;  ///< The selected area.
    Widget* m_seaMap = nullptr;
    // By area id, and only for areas with a valid position. The checkpoints are children of
    // m_seaMap, and the destructor does not delete them.
    std::map<std::string, CheckPoint*> m_checkPoints;
    TutorialGuide m_guide;
};
