// The item shop: a panel that slides down with five category tabs, a paged grid of goods and ship looks,
// the sold items that can be bought back, and the information box of the chosen cell.
#pragma once

#include <vector>

#include "Classes/GlobalData.h"
#include "Classes/gui/FormDeclarations.h"
#include "Classes/gui/KeepsTipsClear.h"
#include "Classes/gui/LayoutAdapter.h"
#include "Classes/gui/scene/shop/ShopSelection.h"
#include "tarsex/tarsex_gui/forms/Form.h"

class ClassificBar;
class GBEventArg;
class Item;
class IteminfoBox;
struct UIEventClassificArg;

namespace gui {
class Button;
class GoldAndSilverBar;
class Image;
class PageView;
}  // namespace gui

class ShopForm : public gui::Form, public KeepsTipsClear {
public:
    static constexpr int kColumns = 6;
    static constexpr int kRows = 4;
    static constexpr int kPageSize = kColumns * kRows;
    static constexpr engine::Size kGridSize{768, 560};
    /// Between the cells of a row, which are 126 points wide: a page is as wide as the grid, so that the next
    /// one starts at its edge and no column of it shows.
    static constexpr int kCellGap = 2;

    struct Parts {
        gui::Image* panel;
        gui::Image* titleImage;
        gui::GoldAndSilverBar* moneyBar;
        gui::Button* exitButton;
        ClassificBar* tabBar;
        gui::PageView* pageView;
    };
    using Layer = LayoutAdapter<Parts>;

    using Form::Form;

    bool init() override;
    virtual void layout(Layer& layer) { layer.fit(m_parts); }

    /// Fills the shop's cells and shows a tab.
    void refreshShopView(SHOP_TYPE type);
    void classify(int tab);
    void downAction();

    const std::vector<engine::Ptr<Hangar>>& cells() const { return m_cells; }
    IteminfoBox* infoBox() const { return m_infoBox; }
    engine::Rect tipsStandAbove() const override;
    /// While an item's box shows, the tips of a purchase stand above or below it, leaving what it says and
    /// its Buy buttons readable, so that the next purchase is a tap away.
    std::vector<engine::Rect> namesShown() const override;

private:
    void classifyType(const GlobalData::TypeSet& types);
    void showRepoList();
    void showCells(bool pageMarks);
    Hangar* makeCell(int index);

    void upAction();
    void Exit();
    void onExitBtnClicked(BaseObject* sender, const vek::EventArg& arg);
    void onClassificBtnClicked(BaseObject* sender, const UIEventClassificArg& arg);
    void onItemstackMoved();
    void onHangarClicked(BaseObject* sender, const vek::EventArg& arg);
    void onBuyBtnClicked();
    void onBuy10BtnClicked();
    void buy(const Item* item, int count);
    void BuyItemCB(const GBEventArg& arg);
    void RepoItemCB(const GBEventArg& arg);

    Parts m_parts{};
    /// Every cell in index order: the bought-back ones first, then the shop's, then the fillers of pages.
    std::vector<engine::Ptr<Hangar>> m_cells;
    std::vector<Hangar*> m_shownCells;
    IteminfoBox* m_infoBox = nullptr;
    ShopSelection m_selection;
    int m_cellCount = 0;
    bool m_askedPurchase = false;  ///< From a purchase until its reply or its failure.
};
