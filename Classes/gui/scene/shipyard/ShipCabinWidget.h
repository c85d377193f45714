// A cabin on the deployment view, with the portrait of the sailor who serves in it.
#pragma once

#include "Classes/gui/scene/shipyard/ShipPartWidget.h"

class Cabin;

class ShipCabinWidget : public ShipPartWidget {
public:
    using ShipPartWidget::ShipPartWidget;

    bool init() override;
    void setCabin(Cabin* cabin);
    gui::Image* sailorImage() const { return m_sailorImage; }

private:
    gui::Image* m_sailorImage = nullptr;
};
