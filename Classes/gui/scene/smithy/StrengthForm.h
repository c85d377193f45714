// Strengthening: the crew in a strip of heads, the four pieces that the chosen teammate wears, and for the
// chosen piece its values now and after one more level, with the price in silver.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "Classes/gui/KeepsTipsClear.h"
#include "Classes/gui/TutorialGuide.h"
#include "Classes/gui/form/WoodForm.h"

class EquipBar;
class EquipItem;
class FontText;
class GBEventArg;
class Teammate;

namespace gui {
class ScrollView;
class SilverBar;
struct SCHideArg;
}  // namespace gui

class StrengthForm : public WoodForm, public KeepsTipsClear {
public:
    static constexpr int kSlots = 4;
    static constexpr int kAttributeRows = 2;

    using WoodForm::WoodForm;

    bool init() override;
    /// It is visible from the start.
    void show() override {}
    void onActive(void*) override {}
    void entry() override;
    void onExitBtnClicked(BaseObject* sender, const vek::EventArg& arg) override;

    /// Chooses this teammate in the strip, and its first worn piece.
    void setSelectTeammate(Teammate* teammate);

    /// The panel's values now and next, and the price.
    engine::Rect tipsStandAbove() const override;
    /// The crew's and the pieces' side, as wide from the board's edge as the panel stands from the other,
    /// where tips stand over the lower pieces, between the lines of their names.
    engine::Rect tipsStandIn() const override;

private:
    // Building
    void buildTitleRow();
    void buildPanel();
    void buildSlots();
    FontText* createText(const std::string& text, engine::Vec2 point);

    // The strip and the slots. Built once, as the last step of init.
    using WoodForm::update;
    void update();
    void fillHead(EquipBar* head, Teammate* teammate, int position);
    void onHeadClick(BaseObject* sender, const vek::EventArg& arg);
    void setEquipItem(Teammate* teammate);
    void onEquipBarClick(BaseObject* sender, const vek::EventArg& arg);
    /// Shows the piece in this slot of the chosen teammate on the panel, if it holds one.
    void choosePiece(int slot);
    /// Chooses the first piece of the strip that can be strengthened now, or else the first who wears one.
    void chooseStrengthenablePiece();
    void setEquipHide();
    static bool isPutonEquip(const Teammate* teammate);
    /// The first of the strip who wears a piece, or null.
    static Teammate* firstWearer();
    void onItemMoved(BaseObject* sender, const gui::SCHideArg& arg);

    // The panel
    void setEquipPlanel(const EquipItem* item);
    /// The piece's values now and after one more level.
    void showAttributes(const EquipItem& item);
    /// The piece's name with its level, and what one more level costs, if it can have one.
    void showNameAndPrice(const EquipItem& item);
    void updatePanel();
    void updatePanelAtribut(const EquipItem* item);
    void setPlanelVisible(bool visible);

    // Strengthening
    void stgEquip(int type);
    void onStgBtnClicked();
    void onFaskStgBtnClicked();
    void onShipEquipBtnClicked(BaseObject* sender, const vek::EventArg& arg);
    void onBagBtnClicked(BaseObject* sender, const vek::EventArg& arg);
    void beginAction();
    void onActionCallBack();
    void onUpdataAtribute(const GBEventArg& arg);
    void onUpdataAtributeFail();
    bool canStrengthen() const;
    void showTheWayOut();
    void onNewbieTask();

    /// The piece on the panel, which the strengthen buttons act on.
    const EquipItem* panelItem() const;

    std::string m_selectedPID;
    int m_selectedTeammate = -1;
    int m_selectedSlot = -1;
    bool m_busy = false;

    gui::Image* m_selectFrame = nullptr;
    gui::SilverBar* m_silverBar = nullptr;
    gui::Button* m_bagBtn = nullptr;
    gui::Button* m_shipEquipBtn = nullptr;
    gui::Widget* m_equipPanel = nullptr;
    gui::Image* m_nameFrame = nullptr;
    FontText* m_nameText = nullptr;
    EquipBar* m_selectedEquipBar = nullptr;
    FontText* m_panelTitleText = nullptr;
    FontText* m_noEquipText = nullptr;
    FontText* m_currentCaption = nullptr;
    FontText* m_nextCaption = nullptr;
    std::array<FontText*, kAttributeRows> m_attrLabels{};
    std::array<FontText*, kAttributeRows> m_attrValues{};
    std::array<FontText*, kAttributeRows> m_nextAttrLabels{};
    std::array<FontText*, kAttributeRows> m_nextAttrValues{};
    gui::Image* m_costLabel = nullptr;
    gui::Image* m_coinIcon = nullptr;
    FontText* m_costText = nullptr;
    gui::Image* m_separator = nullptr;
    gui::Button* m_stgBtn = nullptr;
    gui::Button* m_faskStgBtn = nullptr;
    FontText* m_maxLevelText = nullptr;
    std::array<EquipBar*, kSlots> m_equipBars{};
    gui::Image* m_leftArrow = nullptr;
    gui::Image* m_rightArrow = nullptr;
    gui::Image* m_strengthSprite = nullptr;
    gui::ScrollView* m_teammateView = nullptr;
    std::vector<EquipBar*> m_teammateBars;
    TutorialGuide m_guide;
};
