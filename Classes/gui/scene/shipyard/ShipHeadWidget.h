// A position for a figurehead alone. It is the plain position and adds nothing to it.
#pragma once

#include "Classes/gui/scene/shipyard/ShipPartWidget.h"

class ShipHeadWidget : public ShipPartWidget {
public:
    using ShipPartWidget::ShipPartWidget;
};
