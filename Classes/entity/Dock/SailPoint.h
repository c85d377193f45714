// One hexagon cell of an ocean's grid.
#pragma once

#include <string>

enum SAILPOSSTATE {
    SAILPOS_PASSED,       ///< The ship's cell, a visited cell or an island.
    SAILPOS_REACHABLE,    ///< On the route, within reach of the food and endurance on board.
    SAILPOS_UNREACHABLE,  ///< On the route, beyond that reach.
    SAILPOS_NORMAL,
    SAILPOS_LIGHT,
};

class SailPoint {
public:
    SailPoint(int x, int y, SAILPOSSTATE state);

    bool operator==(const SailPoint& other) const { return m_x == other.m_x && m_y == other.m_y; }

    void markPassed();

    int m_x;  ///< Column.
    int m_y;  ///< Row.
    SAILPOSSTATE m_state;
    bool m_passed = false;  ///< The ship has been here, or it is an island.
    bool m_island = false;
    std::string m_image;  ///< The picture of the event shown here; empty for none.
    std::string m_id;     ///< The server's name of the cell: "305" is row 3, column 4.
};
