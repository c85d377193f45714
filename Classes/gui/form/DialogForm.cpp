/*
 * Plays a section line by line: each tap moves the current line on and shows it, or ends the
 * dialogue after the last. Pausing hides the box and stops the taps until resumeDialog() or
 * exitDialog(). Every ending goes through end(), which tells the handlers first and then deletes
 * the form, unless one of them has marked the event handled.
 */
#include "Classes/gui/form/DialogForm.h"

#include "Classes/gui/Screen.h"
#include "Classes/gui/TutorialGuide.h"
#include "tarsex/tarsex_gui/common/HeldWidget.h"

namespace {

constexpr float kLineLeft = 206;
constexpr float kLineWidth = 630;
constexpr float kArrowX = 870;
constexpr Vec2 kArrowBob{0, -18};
constexpr float kArrowBobSeconds = 0.5f;

struct DialogFormLayer : DialogForm::Layer {
    void layout() override {
        // Only the box is scaled to the window. The other parts are its children, placed in its
        // own coordinates, and so scale with it.
        place(dialogBox, at(winSize().at(0.5f, 0.4f)).scaled(windowFitScale()));
        place(portrait, at(100, 20).anchor(kBottom));
        place(speakerText, at(94, 30));
        place(lineText, at(kLineLeft, dialogBox->getHeight() / 2).anchor(kLeft));
        lineText->setTextArea(kLineWidth);
        place(tapArrow, at(kArrowX, 50).anchor(kBottom));
        place(tapArrowBase, at(kArrowX, 32));
    }
};

}  // namespace

// The section and the end handler must be in place before update(), which may end the dialogue at
// once and delete the form; nothing touches the form after that call.
void DialogForm::play(gui::Root* root, const std::string& dialogId, int section, engine::Callback<> onEnd) {
    auto* form = root->createForm<DialogForm>(dialogId);
    form->m_contentIndex = section;
    form->bindEvtDialogEnd(form, [onEnd = std::move(onEnd)] { onEnd(); });
    form->update(kCurrentLine);
}

DialogForm::DialogForm(gui::Root* root, std::string dialogId) : Form(root), m_dialogId(std::move(dialogId)) {}

bool DialogForm::init() {
    if (!Form::init()) return false;
    clickTarget = true;
    buildBox();
    layOut<DialogFormLayer>(this);
    m_parts.tapArrow->runAction(
        act::repeatForever(act::thereAndBack(act::moveBy(kArrowBobSeconds, kArrowBob))));
    schedule(&DialogForm::showTapHintWhileOnTop);
    // Called once by hand, so that the arrow is right before the first scheduled call.
    showTapHintWhileOnTop(0);
    return true;
}

// The arrow asks for a tap on the line. While a box or an announcement over the dialogue has the touches, the
// tap goes to that, and an arrow bobbing beside it would ask for the wrong one.
void DialogForm::showTapHintWhileOnTop(float) {
    const bool onTop = tutorial::isUncovered(*this);
    m_parts.tapArrow->setVisible(onTop);
    m_parts.tapArrowBase->setVisible(onTop);
}

void DialogForm::buildBox() {
    Widget* box = addImage(this, "quest_duikuangkuang.png", unplaced().z(1));
    m_parts.dialogBox = box;
    m_parts.portrait = addImage(box, "npc_player_m1.png");
    m_parts.speakerText = addText(box, "", "white_1");
    m_parts.lineText = addText(box, "", "brown_1");
    m_parts.tapArrowBase = addImage(box, "quest_dianjidi.png");
    m_parts.tapArrow = addImage(box, "quest_dianji.png");
}

engine::Rect DialogForm::shownBox() const {
    if (!isVisible() || !m_parts.dialogBox->isVisible()) return {};
    engine::Rect box = m_parts.dialogBox->boundingBoxToScene();
    // The height grows to the higher of the two tops while the bottom stays: a box from 100 to 300
    // with a portrait up to 450 becomes 350 high.
    if (m_parts.portrait->isVisible())
        box.size.height = std::max(box.maxY(), m_parts.portrait->boundingBoxToScene().maxY()) - box.minY();
    return box;
}

void DialogForm::onActive(void*) {
    // A pop-up without a parent is still queued: it was another dialog that closed.
    if (!m_resumeOnActive || (m_featurePopUp && !m_featurePopUp->getParent())) return;
    // Cleared before the next line is shown, so that one wait moves the dialogue on only once.
    m_resumeOnActive = false;
    showNextLine();
}

bool DialogForm::onTouchBegan(engine::Touch* touch) {
    Form::onTouchBegan(touch);
    return true;
}

bool DialogForm::onTouchEnded(engine::Touch* touch) {
    Form::onTouchEnded(touch);
    if (++m_curLine < json::size(section())) {
        update(kCurrentLine);
    } else {
        end(touch);
    }
    return true;
}

void DialogForm::setPauseNum(int line, bool exitOnPause) {
    m_pauseLine = line;
    m_exitOnPause = exitOnPause;
}

int DialogForm::pauseDialog() {
    // The pause handlers or exitDialog() may delete this form, yet its members are read
    // afterwards, down to the returned line; hence the hold.
    const gui::HeldWidget self(this);
    clickTarget = false;
    m_parts.dialogBox->setVisible(false);
    m_pauseEvent.fire(gui::UIEventTouchArg());
    if (m_exitOnPause) exitDialog();
    return m_curLine;
}

void DialogForm::resumeDialog(int line) {
    clickTarget = true;
    m_parts.dialogBox->setVisible(true);
    // Drops the old stopping point; a caller that wants another pause has to set it again.
    m_pauseLine = kNoPause;
    // By default it goes on after the line where it paused: from 4 to 5. Any other number is
    // played as given.
    update(line == kCurrentLine ? m_curLine + 1 : line);
}

void DialogForm::exitDialog() {
    end(nullptr);
}

void DialogForm::end(engine::Touch* touch) {
    const gui::HeldWidget self(this);
    const gui::UIEventTouchArg arg(touch);
    m_endEvent.fire(arg);
    // A handler may already have taken the form off its root, and then there is nothing left to
    // delete. A null touch, as from exitDialog(), takes the same path.
    if (gui::Root* root = getRoot(); root && !arg.handled) root->deleteForm(this);
}

void DialogForm::setBackGround(engine::SpriteFrame* frame) {
    // The old picture goes first, so there is at most one. The new one is left unplaced for the
    // caller.
    if (m_backGround) m_backGround->removeFromParent();
    m_backGround = add<gui::Image>(this, unplaced(), frame);
}

void DialogForm::setBackGround(const std::string& picture) {
    setBackGround(utils::getPicture(picture));
    place(m_backGround, onScreen(0, 0, ALIGN_CENTER));
}
