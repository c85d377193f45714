// The engine's edit box in the game's font.
#pragma once

#include <string>

#include "engine/input/EditBox.h"
#include "tarsex/tarsex_gui/common/Placement.h"

/// With white text, and as large as its background picture.
engine::EditBox* addInputBox(gui::Widget* parent, const std::string& picture, int fontSize,
                             const gui::Placement& placement);
/// The same at another size, over which the picture is stretched.
engine::EditBox* addInputBox(gui::Widget* parent, const std::string& picture, engine::Size size, int fontSize,
                             const gui::Placement& placement);
