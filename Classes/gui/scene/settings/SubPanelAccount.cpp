// The pages of the account: binding a guest's account to a name and password, and switching to another.
#include "Classes/Keltra.h"
#include "Classes/entity/EntityMgr.h"
#include "Classes/gui/Screen.h"
#include "Classes/gui/ShrinkToFit.h"
#include "Classes/gui/scene/settings/SubPanel.h"
#include "Classes/login/AccountChecks.h"
#include "Classes/login/LogoMgr.h"
#include "engine/input/EditBox.h"

namespace {

constexpr float W = SubPanel::kPanelSize.width;
constexpr float H = SubPanel::kPanelSize.height;
constexpr int kBindMode = protocol::REGIST_BIND_GUEST;
constexpr float kReloadDelay = 0.3f;
constexpr int kPromptSize = 26;
constexpr float kPromptGap = 8;

/// The first rule of the binding page that the inputs break, in the page's own order.
std::optional<std::string> bindingFault(const std::string& name, const std::string& password,
                                        const std::string& repeated) {
    // Both signs must be there as well as permitted characters: "name@host" has no dot and gives
    // login07.
    if (name.find('@') == std::string::npos || name.find('.') == std::string::npos ||
        !hasNameCharacters(name)) {
        return "login07";
    }
    // Tested before accountNameFault(), so a password with refused characters is reported ahead of
    // anything that function finds in the name.
    if (!hasPasswordCharacters(password)) return "login08";
    if (auto fault = accountNameFault(name)) return fault;
    if (auto fault = passwordFault(password)) return fault;
    // The comparison comes last: a password that breaks a rule of its own is reported for that,
    // even if the repeat differs too.
    if (repeated != password) return "login04";
    return std::nullopt;
}

/// A prompt that is longer than the room before its input shrinks to end short of the input.
void keepBefore(FontText* prompt, const engine::EditBox* box) {
    // The prompt's position is its left edge, and both widgets lie on the same background, so the
    // difference is the room between them. For a prompt at 75 and an input whose left edge is at
    // 200, it is 200 - 8 - 75 = 117.
    shrinkToFit(prompt, box->boundingBox().minX() - kPromptGap - prompt->getPositionX());
}

}  // namespace

// Shared by the binding and switching pages, which must have created both texts first. An empty
// stored name means a guest, who is shown by user id instead.
void SubPanel::fillAccountRow() {
    const std::string name = getUname();
    m_accountTitleText->setText(tr(name.empty() ? "system1" : "item299"));
    m_accountValueText->setText(name.empty() ? tr("system6") + getUid() : name);
}

// Builds the whole page whether or not the account is bound, and collects in m_bindInputs what a
// bound account has no use for. The title, the upper line, the account row and the hint stay out
// of that list and remain visible.
void SubPanel::bind() {
    addImage(m_background, "login_bangdingbt.png", at(35, 488).anchor(kBottomLeft));
    auto* subtitle = addImage(m_background, "login_zhucebt.png",
                              at(35, static_cast<int>(0.564f * H + 5)).anchor(kBottomLeft));
    createLine({0.5f * W, 0.85f * H + 5});
    auto* middle = createLine({0.5f * W, 0.54f * H});
    m_accountTitleText = createFontText("", "brown_1", 26, {75, 0.76f * H});
    m_accountValueText = createFontText("", "yellow_2", 26, {0.34f * W + 40, 0.76f * H});
    addImage(m_background, "login_tishi.png", at(80, static_cast<int>(0.66f * H)).anchor(kBottomLeft));
    createFontText(tr("item344"), "brown_1", 22, {0.14f * W + 40, 0.675f * H});
    // Kept in a variable because it can be fitted only once the password input exists. The casts
    // cut the place to whole units: 0.34 * 556 = 189.04 becomes 189.
    FontText* passwordPrompt = createFontText(tr("item173"), "brown_1", kPromptSize,
                                              {75, static_cast<float>(static_cast<int>(0.34f * H))});
    m_bindInputs = {subtitle, middle,
                    createFontText(tr("item172"), "brown_1", kPromptSize,
                                   {75, static_cast<float>(static_cast<int>(0.45f * H))}),
                    passwordPrompt,
                    createFontText(tr("item174"), "brown_1", kPromptSize,
                                   {static_cast<float>(static_cast<int>(0.05f * W)),
                                    static_cast<float>(static_cast<int>(0.23f * H))})};
    m_bindAccountBox = createInputText({0.5f * W, 0.48f * H}, tr("item176"));
    m_bindAccountBox->setInputMode(engine::EditBox::InputMode::EmailAddress);
    m_bindPasswordBox = createInputText({0.5f * W, 0.37f * H}, tr("item200"));
    m_bindPasswordBox->setPassword(true);
    keepBefore(passwordPrompt, m_bindPasswordBox);
    m_bindConfirmBox = createInputText({0.5f * W, 0.26f * H}, tr("item200"));
    m_bindConfirmBox->setPassword(true);
    auto* confirm = addButton(m_background, "all_queding.png",
                              at(static_cast<int>(0.5f * W), static_cast<int>(0.12f * H)), this,
                              &SubPanel::onBindClicked);
    // The casts give the braced list a single element type, which the loop needs, as the inputs
    // and the button are of different classes.
    for (engine::Node* input :
         {static_cast<engine::Node*>(m_bindAccountBox), static_cast<engine::Node*>(m_bindPasswordBox),
          static_cast<engine::Node*>(m_bindConfirmBox), static_cast<engine::Node*>(confirm)}) {
        m_bindInputs.push_back(input);
    }
    // Comes last, since it fills the account row and sets the visibility of everything collected
    // above.
    updataBind();
}

// Works from the stored name alone, so it serves both a freshly built page and one whose account
// has just been bound.
void SubPanel::updataBind() {
    fillAccountRow();
    const bool bound = !getUname().empty();
    for (engine::Node* input : m_bindInputs) input->setVisible(!bound);
}

// Only sends the request. The page stays as it is until GBE_ACCOUNT_BOUND reaches
// onBindCallBack().
void SubPanel::onBindClicked() {
    const std::string name = m_bindAccountBox->getText();
    const std::string password = m_bindPasswordBox->getText();
    if (auto fault = bindingFault(name, password, m_bindConfirmBox->getText())) return gui::showTipID(*fault);
    LogoMgr::instance()->regist(name, password, kBindMode);
}

void SubPanel::onBindCallBack() {
    gui::showTipID("install05");
    // The reply may come while another page is shown, whose widgets are not this page's.
    if (m_type == PANEL_BIND && m_bindAccountBox) {
        // The inputs are about to be removed for good, so they leave the list first; otherwise a
        // later updataBind() would reach widgets that are gone. The prompts, the line and the
        // button stay listed and are merely hidden.
        std::erase_if(m_bindInputs, [this](engine::Node* input) {
            return input == m_bindAccountBox || input == m_bindPasswordBox || input == m_bindConfirmBox;
        });
        updataBind();
        for (engine::EditBox* box : {m_bindAccountBox, m_bindPasswordBox, m_bindConfirmBox})
            box->removeFromParent();
        // The null account input makes the test above fail if the event comes again while this
        // page is still shown.
        m_bindAccountBox = m_bindPasswordBox = m_bindConfirmBox = nullptr;
    }
    // Runs whichever page is shown, as it concerns the account and not the widgets.
    LogoMgr::instance()->checkBind();
}

void SubPanel::change() {
    addImage(m_background, "login_qiahuan.png", at(35, 488).anchor(kBottomLeft));
    addImage(m_background, "login_shuru.png", at(35, static_cast<int>(0.564f * H + 5)).anchor(kBottomLeft));
    createLine({0.5f * W, 0.85f * H + 5});
    createLine({0.5f * W, 0.54f * H});
    m_accountTitleText = createFontText("", "brown_1", 26, {75, 0.76f * H});
    // The plate starts a little left of and below the value that stands on it: the text is at
    // 274.26 and 422.56, the plate at 269 and 412.
    auto* plate = addImage(
        m_background, "login_shurukuang.png",
        at(static_cast<int>(0.34f * W + 40 - 5), static_cast<int>(0.76f * H - 10)).anchor(kBottomLeft));
    plate->scaleX(0.7f);
    m_accountValueText = createFontText("", "yellow_2", 26, {0.34f * W + 40, 0.76f * H});
    addImage(m_background, "login_tishi.png", at(80, static_cast<int>(0.66f * H)).anchor(kBottomLeft));
    createFontText(tr("system7"), "brown_1", 22, {0.14f * W + 40, 0.675f * H});
    fillAccountRow();
    createFontText(tr("item172"), "brown_1", kPromptSize,
                   {75, static_cast<float>(static_cast<int>(0.45f * H - 20))});
    FontText* passwordPrompt = createFontText(tr("item173"), "brown_1", kPromptSize,
                                              {75, static_cast<float>(static_cast<int>(0.34f * H - 40))});
    // This input and the next stand 20 and 40 lower than on the binding page, and their prompts
    // are lowered by the same amounts.
    m_changeAccountBox = createInputText({0.5f * W, 0.48f * H - 20}, tr("item176"));
    m_changeAccountBox->setInputMode(engine::EditBox::InputMode::EmailAddress);
    m_changePasswordBox = createInputText({0.5f * W, 0.37f * H - 40}, tr("item200"));
    m_changePasswordBox->setPassword(true);
    keepBefore(passwordPrompt, m_changePasswordBox);
    addButton(m_background, "all_queding.png", at(static_cast<int>(0.5f * W), static_cast<int>(0.12f * H)),
              this, &SubPanel::onChangeClicked);
}

// Tests only the form of the name, with the same signs and shortest length as the password change
// form. Nothing is sent yet: the request waits for the answer to the message box.
void SubPanel::onChangeClicked() {
    const std::string& name = m_changeAccountBox->getText();
    if (name.find('.') == std::string::npos || name.find('@') == std::string::npos || name.size() < 6) {
        return gui::showTipID("login07");
    }
    // The inputs are locked while the question is open, because onConfirmClick() reads them again
    // and should find the name that was tested here.
    m_changeAccountBox->setTouchEnabled(false);
    m_changePasswordBox->setTouchEnabled(false);
    gui::showMessageBoxID("install07", {this, &SubPanel::onConfirmClick}, MT_YESNO, true);
}

void SubPanel::onConfirmClick(MBCLICK_TYPE button) {
    // Another page may have replaced this one while the question was open, and then the input
    // pointers no longer lead to living widgets.
    if (m_type != PANEL_CHANGE) return;
    // Unlocked for either answer, so that after a refusal the player can go on typing.
    m_changeAccountBox->setTouchEnabled(true);
    m_changePasswordBox->setTouchEnabled(true);
    if (button != MBCLICK_YES) return;
    LogoMgr::instance()->changeLogin(m_changeAccountBox->getText(), m_changePasswordBox->getText());
}

// Clears the old account's state in steps: the scene's forms, then the player, then touch on the
// form two levels above this panel. If there is no such ancestor, or it is no form, the touch step
// is skipped.
void SubPanel::onChangeCallBack() {
    desktop().removeSceneForms(false);
    EntityMgr::instance()->clearPlayer();
    // The player is gone: nothing on the screen may be touched until the game reloads.
    if (auto* form = dynamic_cast<gui::Form*>(getParent() ? getParent()->getParent() : nullptr))
        form->m_bTouchEnabled = false;
    // The reload starts from an action 0.3 seconds later, not from within this event handler.
    runAction(act::sequence(act::delay(kReloadDelay), act::call(this, [](engine::Node*) {
                                Keltra::instance()->changeStatus(GBS_RELOADING);
                            })));
}
