// The teammate screen: one teammate of the team at a time on the left, with its equipment, and on the right
// either the bag, from which the player equips and uses items, or the soul rank-up of a senior teammate. A
// form keeps the mode it was opened in; each page has a button that opens a form in the other mode instead.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "Classes/gui/TutorialGuide.h"
#include "Classes/gui/form/WoodForm.h"
#include "Classes/gui/scene/teammate/TeamPanel.h"
#include "tarsex/tarsex_gui/common/AlertHandler.h"

class BagGrid;
class EquipBar;
class EquipItem;
class FontText;
class GBEventArg;
class Item;
class PanelItem;
class Teammate;

namespace gui {
class GoldAndSilverBar;
class PageView;
class SpliceImageWith9;
struct ChangePageEventArg;
}  // namespace gui

class TeammateInfoForm : public WoodForm {
public:
    /// `isPackage` opens the bag, otherwise the rank-up; `teammateResID` picks the teammate that the rank-up
    /// shows first.
    TeammateInfoForm(gui::Root* root, bool isPackage, std::string teammateResID);
    ~TeammateInfoForm() override;

    bool init() override;
    bool onTouchBegan(engine::Touch* touch) override;
    void onActive(void* data) override;
    void entry() override;
    void Exit() override;
    void onExitBtnClicked(BaseObject* sender, const vek::EventArg& arg) override;

    /// Shows `teammate`, when the list of the form's mode holds it; null does nothing.
    void setTeamateInfo(Teammate* teammate);
    Teammate* shownTeammate() const { return m_curTeammate; }
    bool isPackage() const { return m_isPackage; }

    // What the panel that shows the teammate hands on.
    void onEquipBarClicked(BaseObject* sender, const vek::EventArg& arg);
    void onEquipMoveEnd(BaseObject* sender, const vek::EventArg& arg);
    void onMovePage(BaseObject* sender, const vek::EventArg& arg);

    /// Souls needed for the next rank-up at `star`.
    static int getSoulNum(int star);

private:
    // TeammateInfoForm.cpp: the frame, the teammate page and the equipment
    void buildFrame();
    void buildTeamPage();
    /// Refreshes the page of the form's mode.
    using WoodForm::update;
    void update();
    void infoAppear(bool show);
    void hidePanel();
    /// The teammates that the form pages through, in the order of the pages.
    std::vector<Teammate*> sortedTeammates() const;
    /// The panel that shows `m_curTeammate`.
    TeamPanel* shownPanel() const;
    void showFireOrLeave();
    void lockButtonsByLevel();
    void onChangePage(BaseObject* sender, const gui::ChangePageEventArg& arg);

    bool isCanPuton(const EquipItem* item) const;
    bool isLevel(const std::string& resID, std::string& reelItemId) const;
    static std::string getEquipText(int slot);
    void onEquipPuton(BaseObject* sender, const vek::EventArg& arg);
    void onEquipTakeoff();
    /// A bag cell's piece follows the finger. A worn piece shows nothing on its way, though its drop counts.
    void onEquipMove(BaseObject* sender, const vek::EventArg& arg);
    bool isEquipArea(engine::Touch* touch, const engine::Rect& rect) const;
    void onUpdataPutonEquip(const GBEventArg& arg);
    /// The bag and the shown teammate's slots as the model has them.
    void showCurrentTeammate();
    void onUpdataTakeoffEquip(const GBEventArg& arg);
    void onBuyPutonEquip(const GBEventArg& arg);

    // TeammateInfoFormBag.cpp: the bag and the use of its items
    void packageInit();
    void updatePackage();
    void SetGirdsNumText();
    void onGirdClicked(BaseObject* sender, const vek::EventArg& arg);
    void placePanelBeside(EquipBar* cell);
    void AddCellsCB();
    void onArrangeBtnClicked();
    void ArrangeKitbagSuccess();
    void sellItemCB(const GBEventArg& arg);
    void onUpgradeBtnClicked(BaseObject* sender, const vek::EventArg& arg);
    void onPackageBtnClicked(BaseObject* sender, const vek::EventArg& arg);
    EquipBar* selectedCell() const;
    void onUseBtnClicked(BaseObject* sender, const vek::EventArg& arg);
    void useProp(const Item& item);
    void useGiftBag(const Item& item);
    bool isAdvAsOcc(int type, int value) const;
    void onUseBOXUpdata(const GBEventArg& arg);
    void onUseUpdata(const GBEventArg& arg);

    // TeammateInfoFormUpgrade.cpp: the soul rank-up
    void upgradeInit();
    void buildPackageRow();
    void buildSoulSlot();
    void buildUpgradePanel();
    void buildUpgradeRows();
    void updateUpgrade();
    void onUpConfirmBtnClicked();
    void onSoulUpBtnClicked(BaseObject* sender, const vek::EventArg& arg);
    void SoulUpCallBack();
    void fgAnimateCallBack();
    void xxMoveCallBack();
    void xxAnimateCallBack();
    void restUpEffect();
    void lockForAnimation(bool locked);

    // TeammateInfoFormLinks.cpp: leaving, firing, the other screens and the tutorial
    void onFireBtnClicked();
    void onOutBtnClicked();
    void onConfirmClick(MBCLICK_TYPE button, void*);
    void leaveTeam(MBCLICK_TYPE button, void*);
    void onFireTeammate();
    void onTeamOut();
    /// Keeps the shown teammate while the form's list holds it, and otherwise shows the one that follows it.
    /// Closes the form when the list is empty.
    void showNextTeammate();
    void onPubBtnClicked(BaseObject* sender, const vek::EventArg& arg);
    void onStgClicked(BaseObject* sender, const vek::EventArg& arg);
    void onCultivateBtnClicked();
    void onSmithBtnClicked(BaseObject* sender, const vek::EventArg& arg);
    void toComposeForm(BaseObject* sender, const vek::EventArg& arg);
    void toConsolidateForm(const std::string& reelId);
    void onNewbieTask();
    /// Closes this form at once, without the slide.
    void dropForm();

    /// Another screen may dismiss the shown teammate while this form lies beneath it.
    engine::Watch<Teammate> m_curTeammate;
    engine::Watch<const EquipItem> m_putonItem;
    /// The teammate whom the question to dismiss or to go ashore is about: a page that was still gliding may
    /// turn to another while it stands.
    std::string m_askedAbout;
    /// The teammate whose dismissal this form asked for, until the answer.
    std::string m_firing;
    int m_equipType = -1;
    PanelItem* m_itemPanel = nullptr;
    gui::Image* m_dragIcon = nullptr;
    gui::SpliceImageWith9* m_innerFrame = nullptr;
    gui::Button* m_strengthenBtn = nullptr;
    gui::Button* m_fireBtn = nullptr;
    gui::Button* m_outBtn = nullptr;
    gui::Button* m_cultivateBtn = nullptr;
    gui::Button* m_arrangeBtn = nullptr;
    gui::Button* m_upgradeBtn = nullptr;
    gui::Button* m_packageBtn = nullptr;
    gui::Image* m_cellNumFrame = nullptr;
    FontText* m_cellNumLabel = nullptr;
    FontText* m_packageTitle = nullptr;
    gui::GoldAndSilverBar* m_goldSilverBar = nullptr;
    int m_usedCellCount = 0;
    bool m_isPackage = true;
    bool m_openedByFinger = false;  ///< by the harbour's finger at the bag
    TeamPanel::Slots m_equipBars{};
    engine::Watch<EquipBar> m_clickedCell;
    gui::SpliceImageWith9* m_bagArea = nullptr;
    BagGrid* m_itemPageView = nullptr;
    gui::PageView* m_teamPageView = nullptr;
    int m_selectedIndex = 0;
    int m_teammateIndex = 0;
    TutorialGuide m_guide;

    // The rank-up page
    gui::Image* m_soulIcon = nullptr;
    gui::Image* m_soulQuality = nullptr;
    std::array<FontText*, 4> m_curAttrValues{};
    std::array<FontText*, 4> m_nextAttrValues{};
    FontText* m_soulNameText = nullptr;
    FontText* m_soulCountText = nullptr;
    FontText* m_upMaxText = nullptr;
    gui::Button* m_upConfirmBtn = nullptr;
    gui::Button* m_pubBtn = nullptr;
    gui::Image* m_upEffect = nullptr;
    std::string m_teammateResID;
};
