#include "Classes/gui/scene/settings/SystemScene.h"

#include "Classes/Keltra.h"
#include "Classes/entity/EntityMgr.h"
#include "Classes/gui/Screen.h"
#include "Classes/gui/scene/settings/PWReviseWForm.h"
#include "Classes/gui/scene/settings/SubPanel.h"
#include "Classes/gui/widget/InputBox.h"
#include "engine/input/EditBox.h"

namespace {

constexpr Size kBackSize{960, 640};
/// The box stands narrowed between "Type" and the word on the notice board.
constexpr float kWordBoxScale = 0.8f;
constexpr float kWordRowY = 0.45f;
constexpr float kWordRowGap = 10;
constexpr int kLabelSize = 24;
constexpr int kCreditSize = 26;
constexpr float kCreditRows[] = {0.75f, 0.67f, 0.57f, 0.49f, 0.41f, 0.33f};
// The rows from this one on are headings, each with what that part of the game is made with beside it: a
// heading alone reads as a list left unfinished.
constexpr int kFirstHeadingRow = 2;
constexpr float kMadeWithColumn = 0.4f;

}  // namespace

DelRoleForm::DelRoleForm(gui::Root* root) : Form(root) {
    m_bTouchEnabled = true;
    listen(GBE_ROLE_DELETED, &DelRoleForm::onDelteRole);
}

bool DelRoleForm::init() {
    if (!Form::init()) return false;
    auto* background = addImage(this, "quest_shijiandi.png", onScreenY(0, 0, ALIGN_CENTER));
    const auto [w, h] = background->getContentSize();
    const auto spot = [w, h](float x, float y) {
        return at(static_cast<int>(x * w), static_cast<int>(y * h));
    };
    addImage(background, "all_tishi.png", spot(0.5f, 0.8f));
    addText(background, tr("item295"), {"brown_1", kLabelSize}, spot(0.5f, 0.65f));
    layOutWordRow(background);
    addButton(background, "all_queding.png", spot(0.7f, 0.17f), this, &DelRoleForm::onConfirmBtnClicked);
    addButton(background, "all_quxiao.png", spot(0.3f, 0.17f), this, &DelRoleForm::onCancelBtnClicked);
    return true;
}

void DelRoleForm::layOutWordRow(gui::Widget* background) {
    // "Type", the box and the word stand in one row, centred on the board, so that the box covers neither.
    const float y = static_cast<int>(kWordRowY * background->getContentSize().height);
    FontText* prompt = addText(background, tr("item296"), {"brown_1", kLabelSize}, unplaced());
    FontText* word = addText(background, SubPanel::kDeleteWord, {"yellow_1", kLabelSize}, unplaced());
    m_wordBox = addInputBox(background, "login_shurukuang.png", 20, unplaced());
    m_wordBox->setScaleX(kWordBoxScale);
    const float promptWidth = prompt->getContentSize().width;
    const float boxWidth = m_wordBox->getContentSize().width * kWordBoxScale;
    const float wordWidth = word->getContentSize().width;
    float x = (background->getContentSize().width - promptWidth - boxWidth - wordWidth - 2 * kWordRowGap) / 2;
    place(prompt, at(static_cast<int>(x + promptWidth / 2), y));
    x += promptWidth + kWordRowGap;
    place(m_wordBox, at(x + boxWidth / 2, y).exact());
    x += boxWidth + kWordRowGap;
    place(word, at(static_cast<int>(x + wordWidth / 2), y));
}

void DelRoleForm::onConfirmBtnClicked() {
    const std::string& word = m_wordBox->getText();
    if (word.empty()) return gui::showTip(tr("login12"));
    if (word == SubPanel::kDeleteWord) return Keltra::instance()->deleRole();
    gui::showTip(tr("item300"));
}

void DelRoleForm::onCancelBtnClicked(BaseObject*, const vek::EventArg& arg) {
    arg.handled = true;
    getRoot()->deleteForm(this);
}

void DelRoleForm::onDelteRole(const GBEventArg& arg) {
    // As the settings page reads the reply: a refusal says how long to wait, and is no deletion.
    SubPanel::answerDeletion(arg.json());
}

bool MakeTeamForm::init() {
    if (!Form::init()) return false;
    auto* back = addPanel(this, "all_di0_s", kAllPieces, kBackSize, onScreenY(0, 0, ALIGN_CENTER));
    auto* board = addPanel(back, "all_di6_", kAllPieces, {898, 428}, at(480, 352));
    addPanel(board, "all_di7_", kHollowPieces, {870, 402}, centreOf(board).z(1));
    addButton(back, "all_guanbianniu.png", at(892, 608).z(1), this, &MakeTeamForm::onCloseBtnClicked);
    addButton(back, "login_fanhui.png", at(480, 64), this, &MakeTeamForm::onReturnBtnClicked);
    addImage(back, "login_tuanduibiaoti.png", at(144, 608).z(1));
    for (int i = 0; i < std::ssize(kCreditRows); ++i) {
        const int y = static_cast<int>(kCreditRows[i] * kBackSize.height);
        addText(back, tr("item" + std::to_string(301 + i)), {"brown_1", kCreditSize},
                at(static_cast<int>(0.15f * kBackSize.width), y).anchor(kBottomLeft).z(2));
        if (i < kFirstHeadingRow) continue;
        addText(back, tr("madewith" + std::to_string(i - kFirstHeadingRow + 1)), {"brown_1", kCreditSize},
                at(static_cast<int>(kMadeWithColumn * kBackSize.width), y).anchor(kBottomLeft).z(2));
    }
    return true;
}

void MakeTeamForm::onCloseBtnClicked(BaseObject*, const vek::EventArg& arg) {
    arg.handled = true;
    getRoot()->deleteForm(this);
}

void MakeTeamForm::onReturnBtnClicked(BaseObject*, const vek::EventArg& arg) {
    // Opened over the harbour's settings, the way back leads there; the settings screen of its own stays
    // below.
    if (!dynamic_cast<SystemScene*>(getRoot())) ui().showSystemSetForm();
    arg.handled = true;
    getRoot()->deleteForm(this);
}

MakeTeamForm* SystemScene::onMakeTeamRoleForm() {
    return createForm<MakeTeamForm>();
}

DelRoleForm* SystemScene::onShowDelRoleForm() {
    return createForm<DelRoleForm>();
}

PWReviseWForm* SystemScene::onShowReviseForm() {
    return createForm<PWReviseWForm>();
}
