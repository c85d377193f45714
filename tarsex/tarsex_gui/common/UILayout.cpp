/*
 * Reports a failed typed lookup in a layout, naming the layout, the widget and the calling place.
 */
#include "tarsex/tarsex_gui/common/UILayout.h"

#include "tarsex/tarsex_utils/Log.h"

namespace gui {

void UILayout::reportMissing(const std::string& name, std::source_location caller) const {
    Log::assertError({"layout '%s' has no widget '%s' of the class asked for", caller}, m_path, name);
}

}  // namespace gui
