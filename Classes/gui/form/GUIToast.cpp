/*
 * Shows a text on a small board that a touch takes away. init() makes the board and binds the
 * touch to the dialog's onBackClick(), while the layout runs later, in showToastDialog(), on the
 * toast that createInst() returned. That layout centres the parts as in a message box and then
 * gives the text its ink.
 */
#include "Classes/gui/form/GUIToast.h"

#include "Classes/gui/Screen.h"

namespace {

constexpr float kTextMargin = 20;
constexpr engine::Color3 kInk{128, 42, 42};

struct ToastDialogLayer : MessageLayer {
    void layout() override {
        MessageLayer::layout();
        contentText->setMagicType(MAGIC_NORMAL);
        contentText->setBackColor(kInk);
        contentText->setForeColor(kInk);
    }
};

}  // namespace

GUIToast::GUIToast(gui::Root* root, std::string text, float seconds, const AlertHandler& handler)
    : ToastDialog(root, seconds, handler), GUIMessageBoxBase(std::move(text)) {}

bool GUIToast::init() {
    ToastDialog::init();
    // Makes the toast itself a target for touches, which the handler bound below relies on.
    clickTarget = true;
    m_board = addBoard(this, "quest_fukuang.png", kTextMargin);
    bindEvtTouchEnded(this, &ToastDialog::onBackClick);
    return true;
}

GUIToast* showToastDialog(const std::string& text, float seconds, const AlertHandler& handler) {
    return layOut<ToastDialogLayer>(
        createInst<GUIToast>(gui::Desktop::currentRoot(), text, seconds, handler));
}
