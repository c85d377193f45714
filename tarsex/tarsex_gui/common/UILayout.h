// The widgets of a loaded layout file, by the names of their elements.
#pragma once

#include <map>
#include <source_location>
#include <string>

#include "tarsex/tarsex_gui/common/Widget.h"

namespace gui {

class UILayout {
public:
    // `layout.get<Button>("close")`. A name that is missing or of another class is reported and gives null.
    template <class T = Widget>
    T* get(const std::string& name, std::source_location caller = std::source_location::current()) const {
        T* widget = find<T>(name);
        if (!widget) reportMissing(name, caller);
        return widget;
    }

    // The same for an element that may be absent: nothing is reported.
    template <class T = Widget>
    T* find(const std::string& name) const {
        const auto found = m_widgets.find(name);
        return found == m_widgets.end() ? nullptr : dynamic_cast<T*>(found->second.get());
    }

    bool empty() const { return m_widgets.empty(); }

private:
    friend class UIEditor;

    void reportMissing(const std::string& name, std::source_location caller) const;

    std::string m_path;
    std::map<std::string, engine::Watch<Widget>> m_widgets;
};

}  // namespace gui
