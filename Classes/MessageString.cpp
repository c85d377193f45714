/*
 * Looks up texts in the message table, fills their placeholders and marks the filled values in a
 * widget.
 */
#include "Classes/MessageString.h"

#include "Classes/res_mgr/ConfigDataCenter.h"
#include "tarsex/tarsex_gui/controls/FontText.h"
#include "tarsex/tarsex_utils/Log.h"
#include "tarsex/tarsex_utils/VekString.h"

namespace gui {

std::string getMessageStringID(const std::string& id) {
    const Json::Value& message = json::at(ConfigDataCenter::instance()->messageBox(), id);
    if (message.isNull()) Log::assertError("Message ID %s is not correct", id);
    return json::asString(message);
}

std::string getMessageStringID(const std::string& id, const FontStyleMap& styles) {
    return getMessageString(getMessageStringID(id), styles);
}

std::string getMessageString(const std::string& text, const FontStyleMap& styles) {
    std::string filled = text;
    // Each pass works on the result of the one before, so a value that contains a later
    // placeholder has that filled too.
    for (const auto& [placeholder, style] : styles) vek::VekString::replace(filled, placeholder, style.text);
    return filled;
}

void setContentFont(FontText* widget, const FontStyleMap& styles) {
    // The tag is the filled value, not the placeholder, which is no longer in the text.
    for (const auto& [placeholder, style] : styles) widget->addTagText(style.text, style.fontKey);
}

}  // namespace gui
