// One hexagon of the voyage: the state of its point, the grid's border, and what waits there.
#pragma once

#include "Classes/gui/scene/sailing/HexGrid.h"
#include "tarsex/tarsex_gui/controls/Image.h"

class SailPoint;

class SeaPointGrid : public gui::Image {
public:
    /// Its size is that of every cell.
    static constexpr char kPlainPicture[] = "quest_toumingdi.png";

    SeaPointGrid(gui::Root* root, SailPoint* point, SEAPOINT_EDGE edge)
        : Image(root, kPlainPicture), m_point(point), m_edge(edge) {}

    bool init() override;

    SailPoint* point() const { return m_point; }
    /// Null for none. It is a sibling of the cell, so that it stands above all cells.
    gui::Widget* eventImg() const { return m_eventImg; }
    /// Lower rows are in front.
    int getEventImgZorder() const;

    /// Shows that event picture, or none for an empty name.
    void setImage(const std::string& name);
    void resetState();
    void setPassed();
    void imgFadeIn(engine::Callback<> onShown = {});

private:
    SailPoint* m_point;
    SEAPOINT_EDGE m_edge;
    engine::Watch<gui::Widget> m_eventImg;
    std::string m_eventImgName;
};
