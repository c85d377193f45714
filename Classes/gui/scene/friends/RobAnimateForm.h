// An overlay into which widgets of the forms below are lifted, so that an animation can play on them above
// everything; deleting it puts each back where it came from.
#pragma once

#include <vector>

#include "Classes/gui/DragNode.h"
#include "tarsex/tarsex_gui/forms/Form.h"

class RobAnimateForm : public gui::Form {
public:
    using Form::Form;

    /// At the same place and size on the screen.
    void addDragNode(gui::Widget* widget);
    /// Puts every lifted widget back, in the order of lifting.
    void onDelete() override;

private:
    std::vector<DragNode> m_dragNodes;
};
