// All that the source file of a form commonly needs to build its widgets. See docs/gui.md.
#pragma once

#include "Classes/res_mgr/Text.h"
#include "engine/scene/Director.h"
#include "tarsex/tarsex_gui/Build.h"
#include "tarsex/tarsex_gui/common/Desktop.h"
#include "tarsex/tarsex_gui/common/Root.h"
#include "tarsex/tarsex_gui/common/UIEditor.h"

namespace gui {

// Shows the entry of the text table.
inline FontText* addTextByKey(Widget* parent, const std::string& textKey, const TextStyle& style,
                              const Placement& placement = {}) {
    return addText(parent, Text::getText(textKey), style, placement);
}

}  // namespace gui
