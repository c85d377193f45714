// What both shops do with their grid: one chosen cell at a time, and the information box that opens from it
// towards the middle of the grid.
#pragma once

#include "Classes/gui/scene/shop/Hangar.h"

class IteminfoBox;

class ShopSelection {
public:
    /// The index of the chosen cell, -1 for none.
    int index() const { return m_index; }
    Hangar* cell() const { return m_index < 0 ? nullptr : m_cell.get(); }

    /// Undoes the choice.
    void clear();
    /// Takes a tap on a cell, before the cell toggles its own mark. False when the tap undoes the cell's
    /// choice.
    bool tap(Hangar& cell);

private:
    int m_index = -1;
    engine::Watch<Hangar> m_cell;
};

/// 1 when `a` is not less than `b`, else 0.
int compare(float a, float b);

/// Shows or hides the box at the next frame.
void infoAppear(IteminfoBox& box, bool shown);

/// Puts the box at the cell's centre, opening towards the page view's centre, and shows the cell's item.
void openInfoBox(IteminfoBox& box, Hangar& cell, const engine::Node& panel, const engine::Node& pageView);
