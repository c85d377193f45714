// Runs the one drag that can be under way: moves a duplicate with the finger and tells source and target.
#pragma once

#include "tarsex/tarsex_gui/forms/Form.h"
#include "tarsex/tarsex_utils/Singleton.h"

namespace gui {

class Dragger : public vek::Singleton<Dragger> {
public:
    void onDragStart(Root* root, Widget* source, engine::Touch* touch);
    void onDragMove(engine::Touch* touch);
    // `target` is null when the finger lifted over no drop target.
    void onDragEnd(Widget* target);
    void onDragCanceled() { onDragEnd(nullptr); }

    // Lets a search for the drop target reach the form below the duplicate.
    void hideDuplicate();

private:
    DragUIEventArg m_arg;
    engine::Watch<Widget> m_source;
    engine::Watch<Form> m_duplicate;
};

}  // namespace gui
