// The form that follows the finger during a drag, with copies of the dragged widget's child widgets.
#pragma once

#include "tarsex/tarsex_gui/forms/Form.h"

namespace gui {

class DragDuplicate : public Form {
public:
    DragDuplicate(Root* root, const Widget* source);
};

}  // namespace gui
