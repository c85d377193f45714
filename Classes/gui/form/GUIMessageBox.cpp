/*
 * Builds the one-button and the two-button message box, and showAlert() picks between them by
 * type. Each init() runs the dialog's own first, then makes the board, the title and the buttons,
 * and last hands these parts to a layout struct that places them. The two-button layout runs the
 * one-button layout and then moves the confirm button aside. Clicks go to the methods of the
 * dialog base classes.
 */
#include "Classes/gui/form/GUIMessageBox.h"

#include "Classes/gui/Screen.h"

namespace {

constexpr const char* kBoardPicture = "quest_shijiandi.png";
constexpr float kTextMargin = 40;
constexpr float kTitleTop = 40;
constexpr float kButtonY = 40;
constexpr float kButtonInset = 120;

struct GUIMessageBox_YESLayer : MessageLayer {
    void layout() override {
        MessageLayer::layout();
        place(titleImage, at(board, 0.5f, 1).offset(0, -kTitleTop - titleImage->getHeight() / 2));
        place(yesButton, at(board->getWidth() / 2, kButtonY));
    }
};

struct GUIMessageBox_YESNOLayer : GUIMessageBox_YESLayer {
    void layout() override {
        GUIMessageBox_YESLayer::layout();
        // Replaces the centred place that the base layout has just given: on a board 500 wide the
        // buttons stand at x 380 and 120.
        place(yesButton, at(board->getWidth() - kButtonInset, kButtonY));
        place(noButton, at(kButtonInset, kButtonY));
    }
};

/// Adds the title and the confirm button that both boxes have, and returns the button.
gui::Button* addTitleAndConfirm(AlertDialog* box, GUIMessageBoxBase::Parts& parts) {
    parts.titleImage = addImage(parts.board, "all_tishi.png");
    gui::Button* confirm = addButton(parts.board, "all_queding.png", {}, box, &AlertDialog::onYESBtnClicked);
    // The layout finds the button through the parts, while the caller stores the returned pointer
    // in the dialog's m_yesButton, so both have to be set.
    parts.yesButton = confirm;
    return confirm;
}

}  // namespace

GUIMessageBox_YES::GUIMessageBox_YES(gui::Root* root, std::string text, const AlertHandler& handler,
                                     bool closeAfterReply)
    : AlertDialog_YES(root, handler, closeAfterReply), GUIMessageBoxBase(std::move(text)) {}

bool GUIMessageBox_YES::init() {
    AlertDialog_YES::init();
    m_board = addBoard(this, kBoardPicture, kTextMargin);
    m_yesButton = addTitleAndConfirm(this, m_parts);
    // Comes after all parts are made, since the layout reads the sizes of the board and the title.
    layOut<GUIMessageBox_YESLayer>(this);
    return true;
}

GUIMessageBox_YESNO::GUIMessageBox_YESNO(gui::Root* root, std::string text, const AlertHandler& handler,
                                         bool closeAfterReply)
    : AlertDialog_YESNO(root, handler, closeAfterReply), GUIMessageBoxBase(std::move(text)) {}

bool GUIMessageBox_YESNO::init() {
    AlertDialog_YESNO::init();
    m_board = addBoard(this, kBoardPicture, kTextMargin);
    m_yesButton = addTitleAndConfirm(this, m_parts);
    m_noButton = addButton(m_board, "all_quxiao.png", {}, this, &AlertDialog_YESNO::onNOBtnClicked);
    m_parts.noButton = m_noButton;
    // noButton has to be in m_parts by now, as this layout places it without a test for null.
    layOut<GUIMessageBox_YESNOLayer>(this);
    return true;
}

AlertDialog* showAlert(const std::string& text, const AlertHandler& handler, MT_TYPE type,
                       bool closeAfterReply) {
    gui::Root* root = gui::Desktop::currentRoot();
    switch (type) {
        case MT_YES: return createInst<GUIMessageBox_YES>(root, text, handler, closeAfterReply);
        case MT_YESNO: return createInst<GUIMessageBox_YESNO>(root, text, handler, closeAfterReply);
    }
    // Reached just by a value outside the two types, since both cases return.
    Log::assertError("alert type error!");
    return nullptr;
}

AlertDialog* showAlert(const std::string& text, bool closeAfterReply) {
    return showAlert(text, {}, MT_YES, closeAfterReply);
}
