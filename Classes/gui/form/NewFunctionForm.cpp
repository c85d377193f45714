/*
 * Announces something newly opened on a panel and holds itself back while a story dialogue speaks.
 * init() makes a default title, a default icon and an empty text, which the setters then replace,
 * one by one or through describe(). show() either shows the form at once or hides it and checks on
 * a schedule until no dialogue speaks. The confirm button closes the form.
 */
#include "Classes/gui/form/NewFunctionForm.h"

#include <algorithm>

#include "Classes/gui/Screen.h"
#include "Classes/gui/form/DialogForm.h"

namespace {

constexpr Size kPanelSize{732, 242};
constexpr float kIconX = 150;
constexpr float kTextCentreX = 450;
constexpr float kTitleY = 190;
constexpr float kInfoTop = 155;
constexpr float kInfoWidth = 480;
constexpr float kButtonY = 50;
constexpr int kTitleSize = 30;

}  // namespace

bool NewFunctionForm::init() {
    if (!DialogBase::init()) return false;
    setEnable(true);
    Widget* panel = add<gui::SpliceImageWith3>(this, onScreen(0, 0, ALIGN_CENTER), "all_heikuang_zuo.png",
                                               "all_heikuang_zhong.png", "all_heikuang_you.png", kPanelSize);
    m_iconFrame = addImage(panel, "quest_shengji.png", at(kIconX, panel->getHeight() / 2));
    m_titleText = addText(panel, tr("item384"), {"white_1", kTitleSize}, at(kTextCentreX, kTitleY));
    m_infoText = addText(panel, "", {"green_3", kInfoSize, kInfoWidth},
                         at(kTextCentreX - kInfoWidth / 2, kInfoTop).anchor(kTopLeft));
    addButton(panel, "all_queding.png", at(kTextCentreX, kButtonY), this, &NewFunctionForm::onConfirmBtn);
    return true;
}

void NewFunctionForm::show() {
    if (!isAnyDialogueSpeaking()) return DialogBase::show();
    hide();
    schedule(&NewFunctionForm::showOnceSpoken);
}

// A dialogue counts while it is visible and its shown box has some height, so one that is open
// with nothing shown does not hold the pop-up back. Without a root there is nothing to wait for.
bool NewFunctionForm::isAnyDialogueSpeaking() const {
    const gui::Root* root = getRoot();
    return root && std::ranges::any_of(root->forms(), [](const gui::Form* form) {
               const auto* dialogue = dynamic_cast<const DialogForm*>(form);
               return dialogue && dialogue->isVisible() && dialogue->shownBox().size.height > 0;
           });
}

void NewFunctionForm::showOnceSpoken() {
    if (isAnyDialogueSpeaking()) return;
    // Ends the checks, or the form would be shown again at each later one.
    unschedule(&NewFunctionForm::showOnceSpoken);
    DialogBase::show();
}

void NewFunctionForm::describe(const Json::Value& record) {
    setTitle(json::asString(record, "title"), json::asString(record, "system"));
    setInfo(json::asString(record, "info"));
}

void NewFunctionForm::setTitle(gui::Widget* title) {
    // The widget that draws the default title's glyphs is a child that has to stay, so the text is emptied.
    m_titleText->setText("");
    // An earlier custom title goes first, or the two would lie over each other. The new one
    // becomes a child of the emptied default text, so setVisibelTitle() hides and shows it as
    // well.
    if (m_customTitle) m_customTitle->removeFromParent();
    m_customTitle = attach(m_titleText, title, centreOf(m_titleText));
}

void NewFunctionForm::setTitle(const std::string& text, const std::string& highlight) {
    auto* title = createInst<FontText>(getRoot(), text, "white_1", kTitleSize);
    if (!highlight.empty()) title->addTagText(highlight, "yellow_2");
    setTitle(title);
}

void NewFunctionForm::setVisibelTitle(bool visible) {
    m_titleText->setVisible(visible);
}

void NewFunctionForm::setInfo(const std::string& text, int fontSize) {
    m_infoText->setFontSize(fontSize);
    m_infoText->setText(text);
    // The width changes with the text and the font size, so both are set before it is measured: a
    // text 300 wide starts at 450 - 150 = 300, one 480 wide at 210.
    place(m_infoText, at(kTextCentreX - m_infoText->getWidth() / 2, kInfoTop));
}

void NewFunctionForm::setIcon(gui::Widget* icon, Vec2 offset) {
    m_iconFrame->removeAllChildren();
    // The frame stays as the parent on which the icon is centred. Opacity 0 takes away its own
    // picture, where hiding the frame would hide the icon too.
    m_iconFrame->setOpacity(0);
    attach(m_iconFrame, icon, centreOf(m_iconFrame).offset(offset.x, offset.y));
}

void NewFunctionForm::setIcon(const std::string& picture) {
    if (!picture.empty()) setIcon(createInst<gui::Image>(getRoot(), utils::getSpriteFrame(picture)));
}

void NewFunctionForm::onConfirmBtn(BaseObject*, const vek::EventArg& arg) {
    arg.handled = true;
    dispose();
}
