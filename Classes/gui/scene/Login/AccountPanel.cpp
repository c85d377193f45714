/*
 * Builds the frame, title and buttons that login and registration share, and gives subclasses the
 * means to add rows. A subclass must run this init before it adds rows, since they become children
 * of m_frame. The buttons lead to the virtual handlers, which each subclass supplies.
 */
#include "Classes/gui/scene/Login/AccountPanel.h"

#include "Classes/gui/Screen.h"
#include "Classes/gui/widget/InputBox.h"
#include "Classes/login/AccountChecks.h"

namespace {

constexpr Size kPanelSize{726, 510};
constexpr Size kInnerFrameSize{698, 482};
constexpr Size kFieldAreaSize{660, 314};
constexpr int kLabelFontSize = 30;
constexpr int kInputFontSize = 20;

}  // namespace

AccountPanel::AccountPanel(gui::Root* root, std::string titlePicture)
    : Widget(root), m_titlePicture(std::move(titlePicture)) {}

bool AccountPanel::init() {
    m_frame = addPanel(this, "all_di6_", kAllPieces, kPanelSize, at(0, 0).anchor(kBottomLeft));
    // Takes over the frame's size, so that the panel's own bounds match what is seen.
    setContentSize(m_frame->getContentSize());
    addPanel(m_frame, "all_di7_", kHollowPieces, kInnerFrameSize, centreOf(m_frame));
    addPanel(m_frame, "all_di13_", kCornerAndCentre, kFieldAreaSize, at(m_frame, 0.5f, 0.48f).offset(0, 5));
    addImage(m_frame, m_titlePicture, at(m_frame, 0.22f, 0.87f).offset(5, 0));
    addButton(m_frame, "all_queding.png", at(m_frame, 0.5f, 0.1f), this, &AccountPanel::onConfirmBtnClick);
    addButton(m_frame, "login_cha.png", at(m_frame, 0.95f, 0.93f), this, &AccountPanel::onCancelClicked);
    return true;
}

// Only the input box follows box.x; the label stays at 0.16 of the width, so the labels of all
// rows line up. In a frame of 726x510, a box at {0.51, 0.65} stands near 370, 332.
engine::EditBox* AccountPanel::addRow(Vec2 box, const std::string& labelKey,
                                      const std::string& placeholderKey) {
    addText(m_frame, tr(labelKey), {"white_1", kLabelFontSize}, at(m_frame, 0.16f, box.y));
    auto* input =
        addInputBox(m_frame, "login_shurukuang.png", kInputFontSize, at(m_frame, box.x, box.y).exact());
    input->setPlaceHolder(tr(placeholderKey));
    return input;
}

engine::EditBox* AccountPanel::addAccountRow(Vec2 box, const std::string& placeholderKey) {
    auto* input = addRow(box, "item172", placeholderKey);
    input->setInputMode(engine::EditBox::InputMode::EmailAddress);
    return input;
}

engine::EditBox* AccountPanel::addPasswordRow(Vec2 box, const std::string& labelKey) {
    auto* input = addRow(box, labelKey, "item177");
    input->setPassword(true);
    // Each password row gets the same limit, so a password and its repetition cannot be cut at
    // different lengths.
    input->setMaxLength(kLongestPassword);
    return input;
}
