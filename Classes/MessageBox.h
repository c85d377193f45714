// Asking for a message box, a toast or a tip from anywhere in the game.
//
// These functions make no widget: each fires a bus event that the UI factory answers. One whose name ends in
// "ID" takes a key of the message table and fills its placeholders from `styles`; the others take a text.
//
//     gui::showTipID("ship04", {{"*tag1*", {name, "green_1"}}});
//     gui::showMessageBoxID("team03", AlertHandler::onYes(this, &TeamForm::fire), MT_YESNO);
#pragma once

#include <string>

#include "Classes/MessageString.h"
#include "tarsex/tarsex_gui/common/AlertHandler.h"

namespace gui {

/// The argument of GBE_SHOW_MESSAGE_BOX, GBE_SHOW_CHARGE_MESSAGE_BOX, GBE_SHOW_TOAST and GBE_SHOW_TIP.
struct GBEventMessageBoxArg {
    std::string text;  ///< With its placeholders filled.
    AlertHandler handler;
    MT_TYPE type = MT_YES;
    float duration = 1.0f;  ///< The seconds that a toast takes to fade out.
    FontStyleMap styles;
    bool closeOnClick = true;
    bool unasked = false;  ///< Of a tip: news that the player did not ask for, which may wait for room.
};

/// A short line that rises over the screen. Unlike the other forms that take a text, it fills `styles` in.
void showTip(const std::string& text, const FontStyleMap& styles = {});
void showTipID(const std::string& id, const FontStyleMap& styles = {});
/// The same for news that the player did not ask for, as a task's progress or a ship's new level: where the
/// screen leaves it no line clear of its boards' buttons and words, it waits until one is, while the answer
/// to what the player did shows at once.
void showNews(const std::string& text, const FontStyleMap& styles = {});
void showNewsID(const std::string& id, const FontStyleMap& styles = {});

/// A notice that fades out by itself and then replies MBCLICK_YES.
void showToast(const std::string& text, float duration);
void showToast(const std::string& text, const AlertHandler& handler, float duration);
void showToast(const std::string& text, const FontStyleMap& styles, float duration);
void showToast(const std::string& text, const FontStyleMap& styles, const AlertHandler& handler,
               float duration);
void showToastID(const std::string& id, float duration);
void showToastID(const std::string& id, const AlertHandler& handler, float duration);
void showToastID(const std::string& id, const FontStyleMap& styles, float duration);
void showToastID(const std::string& id, const FontStyleMap& styles, const AlertHandler& handler,
                 float duration);

/// A box with one or two buttons. Without `closeOnClick` it stays until its owner closes it.
void showMessageBox(const std::string& text, bool closeOnClick = true);
void showMessageBox(const std::string& text, const FontStyleMap& styles, bool closeOnClick = true);
void showMessageBox(const std::string& text, const AlertHandler& handler, MT_TYPE type,
                    bool closeOnClick = true);
void showMessageBox(const std::string& text, const AlertHandler& handler, MT_TYPE type,
                    const FontStyleMap& styles, bool closeOnClick = true);
void showMessageBoxID(const std::string& id, bool closeOnClick = true);
void showMessageBoxID(const std::string& id, const FontStyleMap& styles, bool closeOnClick = true);
void showMessageBoxID(const std::string& id, const AlertHandler& handler, MT_TYPE type,
                      bool closeOnClick = true);
void showMessageBoxID(const std::string& id, const FontStyleMap& styles, const AlertHandler& handler,
                      MT_TYPE type, bool closeOnClick = true);

/// A box whose first button offers to recharge. It takes a message id.
void showChargeMessageBox(const std::string& id, const AlertHandler& handler, MT_TYPE type = MT_YESNO,
                          bool closeOnClick = true);

}  // namespace gui
