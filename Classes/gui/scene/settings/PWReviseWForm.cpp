/*
 * Changes an account's password from four inputs: the name, the old password, and the new one
 * typed twice. Submitting runs the local rules first and shows only the first that is broken;
 * inputs that pass go to LogoMgr. Success arrives as an event, which moves the game on to the
 * server list, while the close button returns to the login scene.
 */
#include "Classes/gui/scene/settings/PWReviseWForm.h"

#include "Classes/Keltra.h"
#include "Classes/gui/Screen.h"
#include "Classes/gui/widget/InputBox.h"
#include "Classes/gui/widget/LoginBackground.h"
#include "Classes/login/AccountChecks.h"
#include "Classes/login/LogoMgr.h"
#include "engine/input/EditBox.h"

namespace {

constexpr Size kBoardSize{726, 510};
constexpr float W = kBoardSize.width;
constexpr float H = kBoardSize.height;
constexpr int kShortestName = 6;

/// The first rule that the inputs break, in this form's order: the name, then the new password.
std::optional<std::string> changeFault(const std::string& name, const std::string& password,
                                       const std::string& repeated) {
    if (name.find('@') == std::string::npos || name.find('.') == std::string::npos ||
        name.size() < kShortestName) {
        return "login07";
    }
    // Two empty inputs are equal, so emptiness needs its own test. Past this line both passwords
    // are the same and not empty, and one check of the password's own rules covers both.
    if (repeated != password || repeated.empty()) return "login04";
    return passwordFault(password);
}

}  // namespace

PWReviseWForm::PWReviseWForm(gui::Root* root) : Form(root) {
    listen(GBE_PASSWORD_CHANGED, &PWReviseWForm::onReviseCallBack);
}

bool PWReviseWForm::init() {
    if (!Form::init()) return false;
    auto* stage = addLoginStage(this);
    auto* board = addPanel(stage, "all_di6_", kAllPieces, kBoardSize, centreOf(stage));
    addPanel(board, "all_di7_", kHollowPieces, {698, 482}, centreOf(board));
    addPanel(board, "all_di13_", kCornerAndCentre, {660, 314}, at(0.5f * W, 0.48f * H + 5));
    addImage(board, "login_mimabiaoti.png", at(0.22f * W + 5, 0.87f * H));
    addButton(board, "login_cha.png", at(0.95f * W, 0.93f * H), this, &PWReviseWForm::onCloseBtnClicked);

    // Builds one line of the form, with label and input at the same share y of the height. The
    // shares below fall by 0.13, which is 66.3 on a board 510 high: 357, 290.7, 224.4 and 158.1.
    const auto row = [board](float y, const char* label, const char* placeholder) {
        engine::EditBox* box =
            addInputBox(board, "login_shurukuang.png", 20, at(0.55f * W, y * H).exact().z(1));
        box->setPlaceHolder(tr(placeholder));
        addText(board, tr(label), {"white_1", 30}, at(0.2f * W, y * H));
        return box;
    };
    m_accountBox = row(0.7f, "item172", "item176");
    m_accountBox->setInputMode(engine::EditBox::InputMode::EmailAddress);
    m_oldPasswordBox = row(0.57f, "item330", "item200");
    m_newPasswordBox = row(0.44f, "item331", "item200");
    m_confirmPasswordBox = row(0.31f, "item332", "item200");
    for (engine::EditBox* box : {m_oldPasswordBox, m_newPasswordBox, m_confirmPasswordBox})
        box->setPassword(true);
    addButton(board, "all_queding.png", at(0.5f * W, 0.1f * H).z(1), this,
              &PWReviseWForm::onSubmitBtnClicked);
    return true;
}

// The text of the confirming input is the one sent. It equals the new password by then, since
// changeFault() has compared them. The old password is passed on as typed.
void PWReviseWForm::onSubmitBtnClicked() {
    const std::string name = m_accountBox->getText();
    const std::string password = m_confirmPasswordBox->getText();
    if (auto fault = changeFault(name, m_newPasswordBox->getText(), password)) return gui::showTipID(*fault);
    LogoMgr::instance()->revisePW(name, m_oldPasswordBox->getText(), password);
}

void PWReviseWForm::onCloseBtnClicked() {
    UIFactory::showLoginScene();
}

void PWReviseWForm::onReviseCallBack() {
    gui::showTipID("login15");
    Keltra::instance()->changeStatus(GBS_SERVER_LIST);
}
