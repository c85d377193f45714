// Keeps a widget and everything above it alive, for the length of a call that may close its form.
#pragma once

#include <vector>

#include "tarsex/tarsex_gui/common/Widget.h"

namespace gui {

class HeldWidget {
public:
    // Null holds nothing.
    explicit HeldWidget(Widget* widget) : m_widget(widget) {
        for (engine::Node* node = widget; node; node = node->getParent()) m_lineage.emplace_back(node);
    }

    Widget* operator->() const { return m_widget; }
    operator Widget*() const { return m_widget; }

private:
    Widget* m_widget;
    std::vector<engine::Ptr<engine::Node>> m_lineage;
};

}  // namespace gui
