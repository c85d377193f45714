// The ship equipment merchant: a window for each offer, bought with prestige, new offers for free, for gold
// or when the countdown runs out, and the trade volume that opens more windows.
#pragma once

#include <vector>

#include "Classes/gui/KeepsTipsClear.h"
#include "Classes/gui/LayoutAdapter.h"
#include "Classes/gui/TutorialGuide.h"
#include "Classes/gui/scene/shop/ShopSelection.h"
#include "tarsex/tarsex_gui/forms/Form.h"

class FontText;
class GBEventArg;
class IteminfoBox;

namespace gui {
class Button;
class GoldBar;
class Image;
class PageView;
class PrestigeBar;
class TradeVolumeBar;
}  // namespace gui

class ShipEquipShopForm : public gui::Form, public KeepsTipsClear {
public:
    static constexpr int kColumns = 7;
    static constexpr int kRows = 3;
    static constexpr engine::Size kPanelSize{960, 550};
    static constexpr engine::Size kGridSize{936, 400};
    static constexpr int kCellGap = 5;

    struct Parts {
        gui::Widget* panel;
        gui::Button* exitButton;
        gui::Image* title;
        gui::PageView* pageView;
        gui::Widget* frame;
        gui::GoldBar* goldBar;
        gui::PrestigeBar* prestigeBar;
        gui::Button* refreshButton;
        IteminfoBox* infoBox;
        gui::TradeVolumeBar* tradeVolumeBar;
        FontText* tradeLevelText;
        gui::Image* lockImage;
        gui::Image* scalesIcon;
        FontText* countdownLabel;
        FontText* countdown;
    };
    using Layer = LayoutAdapter<Parts>;

    explicit ShipEquipShopForm(gui::Root* root);

    bool init() override;
    virtual void layout(Layer& layer) { layer.fit(m_parts); }

    void downAction();
    /// Shows the warehouse's offers; `windowOpened` when the last refresh opened another window.
    void refreshShipEquipShopView(bool windowOpened);
    int secondsLeft() const { return m_secondsLeft; }

    const std::vector<Hangar*>& cells() const { return m_cells; }
    IteminfoBox* infoBox() const { return m_parts.infoBox; }
    engine::Rect tipsStandAbove() const override;
    /// While an item's box shows, the tips stand above or below it, leaving what it says and its button
    /// readable.
    std::vector<engine::Rect> namesShown() const override;
    /// The row under the windows: the trade level, the refresh and its countdown. The panel hangs from the
    /// window's top, and in a tall window the harbour shows below it.
    engine::Rect tipsStandOffRow() const override;

private:
    void entry();
    void upAction();
    void Exit();
    void setRefreshBtn();
    void updateTime();
    void onNewbieTask();

    void onExitBtnClicked(BaseObject* sender, const vek::EventArg& arg);
    void onRefreshBtnClicked();
    void onBuyBtnClicked();
    void onHangarClicked(BaseObject* sender, const vek::EventArg& arg);
    void RefreshItemCB(const GBEventArg& arg);
    void BuyItemCB(const GBEventArg& arg);

    Parts m_parts{};
    FontText* m_refreshLabel = nullptr;
    std::vector<Hangar*> m_cells;
    ShopSelection m_selection;
    int m_openWindows = 0;
    int m_freeRefreshes = 0;
    int m_secondsLeft = 0;
    bool m_sliding = false;
    /// Whether the lesson has asked the merchant for its stock again, which it does once.
    bool m_lessonStockAsked = false;
    bool m_askedPurchase = false;  ///< From a purchase until its reply or its failure.
    TutorialGuide m_guide;
};
