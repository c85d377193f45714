// One of the formation's nine seats: locked, open and empty, or taken by a teammate.
#pragma once

#include "Classes/gui/widget/FormationItem.h"

class FontText;

class FormationSeatItem : public DragButton {
public:
    explicit FormationSeatItem(gui::Root* root);

    bool init() override;

    /// Whether the player's level has opened that seat.
    static bool isOpenSeat(int no);

    /// Numbers the seat, 0 to 8, and shows it open or locked.
    void setSeatNo(int no);
    int getSeatNo() const { return m_seatNo; }
    bool isLocked() const { return m_locked; }

    /// Keeps the id; with `show` that teammate is seated, and otherwise the seat is empty.
    void setAdvItem(const std::string& id, bool show);
    /// Whether somebody is seated.
    bool getAdvVisible() const { return m_advItem->isVisible(); }
    /// Switches the card, its plates and the seat's touches on or off together.
    void updateState(bool on);

    /// While the formation is full an open seat without a teammate is shut: it keeps its place on the deck,
    /// faded, and a newcomer dropped on it is turned away; a seated teammate may still move there.
    void setShut(bool shut);
    bool isShut() const { return m_shut; }

private:
    void buildNamePlate(float y);
    void buildLevelPlate(float y);

    FormationItem* m_advItem = nullptr;
    FontText* m_nameText = nullptr;
    FontText* m_levelText = nullptr;
    gui::Image* m_levelBack = nullptr;
    gui::Image* m_occImg = nullptr;
    gui::Image* m_namePlate = nullptr;
    FontText* m_unlockText = nullptr;
    int m_seatNo = -1;
    bool m_locked = false;
    bool m_shut = false;
};
