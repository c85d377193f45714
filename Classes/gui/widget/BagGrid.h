// A bag in pages of four by four cells: the open cells, then the locked ones, which the player buys for gold.
// The teammate screen shows the item bag in one, the ship bag screen the ship bag.
#pragma once

#include <vector>

#include "Classes/entity/Kitbag.h"
#include "tarsex/tarsex_gui/common/AlertHandler.h"
#include "tarsex/tarsex_gui/controls/PageView.h"

class EquipBar;
class Item;

class BagGrid : public gui::PageView {
public:
    static constexpr int kColumns = 4;
    static constexpr int kRows = 4;
    static constexpr int kCellsPerPage = kColumns * kRows;
    static constexpr engine::Size kSize{450, 530};

    BagGrid(gui::Root* root, BagID bag);
    bool init() override;

    /// Makes a cell for each of the bag's cells, open or locked; the owner binds their events.
    void buildCells();
    const std::vector<EquipBar*>& cells() const { return m_cells; }
    /// Null outside the grid.
    EquipBar* cell(int index) const;
    int openCells() const { return m_openCells; }

    /// Empties every cell and shows each item in the cell of its "pos"; items outside the grid are left out.
    /// A cell that holds an item can be dragged.
    void fill(const std::vector<Item*>& items);

    /// The gold that opening every cell from `firstLocked` up to `last` costs: each cell 4 more than the one
    /// before, from the bag's base price.
    static int priceOfCells(int firstLocked, int last, int basePrice);
    int priceUpTo(int last) const;

    /// Selects the locked cells up to `index` and asks the player whether to buy them. YES sends the
    /// purchase, NO settles the offer at once.
    void offerCellsUpTo(int index);
    /// After GBE_BAG_CELLS_ADDED, whatever its outcome: the cells that the bag has opened unlock, offered
    /// ones that it has not are deselected, and the offer is over.
    void settleOffer();
    bool hasOffer() const { return m_offered > 0; }

private:
    void onOfferAnswered(MBCLICK_TYPE button, void*);
    /// A swipe back on the first page shows the last one, and forward on the last the first.
    void wrapAround(BaseObject*, const gui::ChangePageEventArg& arg);
    void selectOffered();
    /// The cells that the bag has open, by the latest reply.
    int openInStore() const;

    BagID m_bag;
    int m_openCells = 0;
    int m_allCells = 0;
    int m_offered = 0;
    int m_offerPrice = 0;
    std::vector<EquipBar*> m_cells;
};
