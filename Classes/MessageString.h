// Message texts by id, and the filling and colouring of their placeholders.
#pragma once

#include <string>

#include "tarsex/tarsex_gui/common/FontStyle.h"

class FontText;

namespace gui {

/// The entry of the message table. A missing id is reported as an assertion and reads as empty.
std::string getMessageStringID(const std::string& id);
/// The same with its placeholders filled.
std::string getMessageStringID(const std::string& id, const FontStyleMap& styles);

/// `text` with every placeholder of `styles` replaced by its value, in the order of the map.
std::string getMessageString(const std::string& text, const FontStyleMap& styles);

/// Shows each filled value in its own style; call it once the widget has its final text and width.
void setContentFont(FontText* widget, const FontStyleMap& styles);

}  // namespace gui
