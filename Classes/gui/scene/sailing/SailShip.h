// The ship on the voyage's grid. It faces the way it last sailed and glows while it rests.
#pragma once

#include "tarsex/tarsex_gui/common/Widget.h"

class SeaArea;
class SeaPointGrid;
class Ship;

class SailShip : public gui::Widget {
public:
    using Widget::Widget;

    bool init() override;

    /// Shows the pictures of that ship's type, level and bow up; a type without its own, or no ship, shows
    /// the plain brig's.
    void sailAs(const Ship* ship);

    /// The cell that it stands on or sails to.
    SeaPointGrid* grid() const { return m_grid; }
    /// Still true for the handlers of the move's end.
    bool isMoving() const { return m_moving; }

    void setToGrid(SeaPointGrid* cell);
    /// A move to its own cell never ends, since it does not begin.
    void moveToGrid(SeaPointGrid* cell);
    /// Takes the picture and the mirroring that the area remembers.
    void setState(const SeaArea& area);
    void setLight(bool on);

    /// Lets what a step has cost rise from the cell.
    void getValueAnima(int food, int endurance);
    void tipAnima(int value, const std::string& icon, float delay);

    void bindEvtMoveEnd(auto* listener, auto handler) { m_moveEndEvent.bind(listener, std::move(handler)); }

private:
    void onMoveEnd();

    std::string m_levelPicture;
    std::string m_upwardPicture;
    SeaPointGrid* m_grid = nullptr;
    Widget* m_sprite = nullptr;
    bool m_moving = false;
    vek::Event<> m_moveEndEvent{this};
};
