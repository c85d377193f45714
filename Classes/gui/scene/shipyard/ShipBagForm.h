// Fitting out one ship at a time: its positions on swiping pages at the left, and at the right the ship bag
// (equipment to mount) or the crew who serve on no ship yet (sailors to seat).
#pragma once

#include <vector>

#include "Classes/gui/FormDeclarations.h"
#include "Classes/gui/TutorialGuide.h"
#include "Classes/gui/form/WoodForm.h"
#include "tarsex/tarsex_gui/common/AlertHandler.h"

class BagGrid;
class FontText;
class GBEventArg;
class PanelItem;
class Ship;
class ShipEquip;
class ShipEquipPanel;
class ShipCabinPanel;
class EquipBar;
class ShipItemCell;
class ShipPanel;

namespace gui {
class PageView;
struct ChangePageEventArg;
}  // namespace gui

class ShipBagForm : public WoodForm {
public:
    ShipBagForm(gui::Root* root, BAGTYPE type, Ship* ship);

    bool init() override;
    void onActive(void* data) override;
    void entry() override;
    void onExitBtnClicked(BaseObject* sender, const vek::EventArg& arg) override;

    /// A click on a position of the page shown.
    void onDeviceGirdClicked(BaseObject* sender, const vek::EventArg& arg);

    BAGTYPE bagType() const { return m_bagType; }
    Ship* ship() const { return m_ship; }
    ShipPanel* currentPanel() const;
    /// The page of this ship; null when it has none.
    ShipPanel* panelOf(const Ship* ship) const;
    /// One page a ship of the dock, in the dock's order.
    gui::PageView* shipPages() const { return m_shipPages; }
    BagGrid* equipGrid() const { return m_equipGrid; }
    gui::PageView* sailorGrid() const { return m_sailorGrid; }
    const std::vector<ShipItemCell*>& sailorCells() const { return m_sailorCells; }
    PanelItem* detailPanel() const { return m_detailPanel; }
    FontText* countLabel() const { return m_countLabel; }

private:
    // Building
    void initEquipBag();
    void initTeammateBag();
    void buildPages(bool equipment);
    void createSailorCells();
    using WoodForm::update;
    void update();
    void updateEquipBag();
    void updateTeammate();
    void setGirdsNumText(int total, int used);

    // The grid and the pages
    void onGirdClicked(BaseObject* sender, const vek::EventArg& arg);
    void onSailorCellClicked(BaseObject* sender, const vek::EventArg& arg);
    void showPanelBeside(gui::Widget* cell);
    void hideSelection();
    void onMovePage(BaseObject* sender, const gui::ChangePageEventArg& arg);
    void onChangePage(BaseObject* sender, const gui::ChangePageEventArg& arg);
    void AddCellsCB();
    void onArrangeBtnClicked();
    void ArrangeShipbagSuccess();
    void onShowEquipBagForm(BaseObject* sender, const vek::EventArg& arg);
    void onShowTeammateBagForm(BaseObject* sender, const vek::EventArg& arg);
    void switchTo(BAGTYPE type, const vek::EventArg& arg);

    // What changes the ship (ShipBagFormActions.cpp)
    void openPosition(int pos);
    void openCabinConfirm(MBCLICK_TYPE button);
    void onOpenCabinSucc();
    void onUpdataPutonEquip();
    void onUpdataTakeoffEquip();
    void onPutonEquipSuccess(const GBEventArg& arg);
    void onTakeoffEquipSuccess(const GBEventArg& arg);
    void onDispatchSuccess(const GBEventArg& arg);
    void onQuickPutonEquip();
    void onQuickChange();
    void onQuickTakeoffEquip();
    void onQuickEquipSucc(const GBEventArg& arg);
    void onQuickChangeSucc(const GBEventArg& arg);
    void sellShipEquipCB(const GBEventArg& arg);
    static ShipEquip* pieceWithCopiesToUpgrade(const Ship& ship);
    void onShowEquipUpgradeForm(BaseObject* sender, const vek::EventArg& arg);
    void onShowUpgradeByEquip(BaseObject* sender, const vek::EventArg& arg);
    /// The ship that a reply names, rebuilt from it, and its page redrawn.
    void takeShipFrom(const GBEventArg& arg);
    /// The page of the ship that a reply names, or else the page shown, redrawn.
    void redrawShipOf(const GBEventArg& arg);

    void onNewbieTask();
    /// What the lessons point at on the first page: the cannon of the merchant's lesson, or else the first
    /// piece; the sailor whom the story names, or else the last one. Null when the bag holds none.
    EquipBar* lessonPiece() const;
    ShipItemCell* lessonSailor() const;
    /// The bubble on the way out, which the lesson's step after `step` waits for.
    void pointAtExit(int step);

    BAGTYPE m_bagType;
    engine::Watch<Ship> m_ship;
    gui::PageView* m_shipPages = nullptr;
    gui::Widget* m_rightBack = nullptr;
    BagGrid* m_equipGrid = nullptr;         ///< the equipment bag's grid
    gui::PageView* m_sailorGrid = nullptr;  ///< the sailor bag's grid
    std::vector<ShipItemCell*> m_sailorCells;
    PanelItem* m_detailPanel = nullptr;
    gui::Button* m_upgradeButton = nullptr;
    FontText* m_countLabel = nullptr;
    FontText* m_countCaption = nullptr;
    int m_teammateCount = 0;
    int m_shownIndex = 0;
    /// The cell last clicked, of the grid or of a page: the panel's buttons act on it.
    engine::Watch<gui::Widget> m_selectedCell;
    /// The position whose opening is being asked about.
    int m_openingPos = 0;
    TutorialGuide m_guide;
};
