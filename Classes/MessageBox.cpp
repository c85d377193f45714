/*
 * Turns calls for a tip, toast or box into one GBEventMessageBoxArg and fires it on the event bus
 * through request(), where every path ends. The short overloads fill in defaults and hand over to
 * the longest one of their kind. The forms that take an id first read the message table and pass
 * on its text. Styles travel with the event even after the text is filled, since they also carry
 * the font of each value.
 */
#include "Classes/MessageBox.h"

#include "Classes/GBEvent.h"
#include "Classes/res_mgr/ConfigDataCenter.h"
#include "tarsex/tarsex_utils/Log.h"

namespace gui {
namespace {

void request(GBEVENT_ID id, GBEventMessageBoxArg arg) {
    GBEvent::instance()->fire(id, std::move(arg));
}

/// The assertion does not name the id, so a debug entry before it does.
std::string boxMessage(const std::string& id) {
    const Json::Value& message = json::at(ConfigDataCenter::instance()->messageBox(), id);
    if (message.isNull()) {
        Log::debug("the message table lacks '%s'", id);
        Log::assertError("Message ID is not correct");
    }
    // Reached for a missing entry too, so the caller then asks for a box with empty text.
    return json::asString(message);
}

}  // namespace

void showTip(const std::string& text, const FontStyleMap& styles) {
    // Fields not listed keep the defaults of the struct, so `unasked` stays false and the tip
    // counts as an answer to the player.
    request(GBE_SHOW_TIP, {.text = getMessageString(text, styles), .styles = styles});
}

void showTipID(const std::string& id, const FontStyleMap& styles) {
    // The text goes on unfilled because showTip fills it; filling here as well would search the
    // inserted values a second time.
    showTip(getMessageStringID(id), styles);
}

void showNews(const std::string& text, const FontStyleMap& styles) {
    request(GBE_SHOW_TIP, {.text = getMessageString(text, styles), .styles = styles, .unasked = true});
}

void showNewsID(const std::string& id, const FontStyleMap& styles) {
    showNews(getMessageStringID(id), styles);
}

void showToast(const std::string& text, float duration) {
    // Four arguments fit only the longest overload; with three, `{}` could mean either a handler
    // or styles.
    showToast(text, {}, {}, duration);
}

void showToast(const std::string& text, const AlertHandler& handler, float duration) {
    showToast(text, {}, handler, duration);
}

void showToast(const std::string& text, const FontStyleMap& styles, float duration) {
    showToast(text, styles, {}, duration);
}

void showToast(const std::string& text, const FontStyleMap& styles, const AlertHandler& handler,
               float duration) {
    // The text goes out as it came, placeholders included; showToastID fills it before it calls.
    request(GBE_SHOW_TOAST, {.text = text, .handler = handler, .duration = duration, .styles = styles});
}

void showToastID(const std::string& id, float duration) {
    showToastID(id, {}, {}, duration);
}

void showToastID(const std::string& id, const AlertHandler& handler, float duration) {
    showToastID(id, {}, handler, duration);
}

void showToastID(const std::string& id, const FontStyleMap& styles, float duration) {
    showToastID(id, styles, {}, duration);
}

void showToastID(const std::string& id, const FontStyleMap& styles, const AlertHandler& handler,
                 float duration) {
    showToast(getMessageStringID(id, styles), styles, handler, duration);
}

void showMessageBox(const std::string& text, bool closeOnClick) {
    showMessageBox(text, {}, MT_YES, {}, closeOnClick);
}

void showMessageBox(const std::string& text, const FontStyleMap& styles, bool closeOnClick) {
    showMessageBox(text, {}, MT_YES, styles, closeOnClick);
}

void showMessageBox(const std::string& text, const AlertHandler& handler, MT_TYPE type, bool closeOnClick) {
    showMessageBox(text, handler, type, {}, closeOnClick);
}

void showMessageBox(const std::string& text, const AlertHandler& handler, MT_TYPE type,
                    const FontStyleMap& styles, bool closeOnClick) {
    request(GBE_SHOW_MESSAGE_BOX,
            {.text = text, .handler = handler, .type = type, .styles = styles, .closeOnClick = closeOnClick});
}

void showMessageBoxID(const std::string& id, bool closeOnClick) {
    showMessageBox(boxMessage(id), closeOnClick);
}

void showMessageBoxID(const std::string& id, const FontStyleMap& styles, bool closeOnClick) {
    // boxMessage gives the raw entry, so it is filled here; showMessageBox passes its text on
    // unchanged.
    showMessageBox(getMessageString(boxMessage(id), styles), styles, closeOnClick);
}

void showMessageBoxID(const std::string& id, const AlertHandler& handler, MT_TYPE type, bool closeOnClick) {
    // No styles are taken, so a placeholder in the entry stays in the text.
    showMessageBox(boxMessage(id), handler, type, closeOnClick);
}

void showMessageBoxID(const std::string& id, const FontStyleMap& styles, const AlertHandler& handler,
                      MT_TYPE type, bool closeOnClick) {
    // getMessageStringID looks up and fills in one step, and its assertion names the missing id,
    // unlike the one in boxMessage.
    showMessageBox(getMessageStringID(id, styles), handler, type, styles, closeOnClick);
}

void showChargeMessageBox(const std::string& id, const AlertHandler& handler, MT_TYPE type,
                          bool closeOnClick) {
    // There is no parameter for styles, so the entry must read well without filling.
    request(GBE_SHOW_CHARGE_MESSAGE_BOX,
            {.text = getMessageStringID(id), .handler = handler, .type = type, .closeOnClick = closeOnClick});
}

}  // namespace gui
