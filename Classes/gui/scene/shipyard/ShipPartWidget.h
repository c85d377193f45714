// One numbered position of a ship on the deployment view: a frame with the picture of the part it takes and,
// while the position is closed, a lock.
#pragma once

#include "tarsex/tarsex_gui/controls/Image.h"

class ShipPartWidget : public gui::Image {
public:
    /// Cabin kinds are 8 and below, equipment kinds above.
    static constexpr int kLastCabinKind = 8;

    ShipPartWidget(gui::Root* root, int type) : Image(root, "all_landi.png"), m_type(type) {}

    bool init() override;

    virtual void setLock(bool locked);
    bool isLocked() const { return m_locked; }
    virtual int getPos() const { return m_pos; }
    virtual void setPos(int pos) { m_pos = pos; }
    int type() const { return m_type; }

protected:
    int m_type;
    bool m_locked = false;
    int m_pos = 0;
    gui::Image* m_iconImage = nullptr;
    gui::Image* m_lockImage = nullptr;
};
