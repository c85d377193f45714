/*
 * Follows dialogs through the queue of AlertDialogManager, from being asked to being answered,
 * kept, freed or cleared. The small dialogs below report each answer to the fixture's event list,
 * and the queue adds "empty" when it has run out. The order of these events is what most tests
 * check. Dialogs are made for the screen that is current at that moment, so the place of pushRoot
 * and popRoot between the calls matters.
 */
#include "tarsex/tarsex_gui/forms/AlertDialog.h"
#include "tarsex/tarsex_gui/forms/AlertDialogManager.h"
#include "tarsex/tarsex_gui/forms/ToastDialog.h"
#include "tests/tarsex/gui/GuiTest.h"

using namespace gui;
using engine::Watch;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

// Centres of the two buttons. With pictures 100 wide they cover x 550 to 650 and 250 to 350, so a
// tap hits one of them at most.
constexpr engine::Vec2 kYes{600, 200};
constexpr engine::Vec2 kNo{300, 200};

// A yes-no dialog with nothing but its two buttons, which init must store in the members of the
// base class.
class Question : public AlertDialog_YESNO {
public:
    using AlertDialog_YESNO::AlertDialog_YESNO;

    bool init() override {
        AlertDialog_YESNO::init();
        m_yesButton = addButton(this, "button.png", at(kYes), this, &Question::onYESBtnClicked);
        m_noButton = addButton(this, "button.png", at(kNo), this, &Question::onNOBtnClicked);
        return true;
    }
};

class Toast : public ToastDialog {
public:
    using ToastDialog::ToastDialog;

    bool init() override {
        ToastDialog::init();
        m_board = addImage(this, "button.png");
        // Makes the toast itself a target for touches, so that the handler bound next is reached.
        clickTarget = true;
        bindEvtTouchEnded(this, &Toast::onBackClick);
        return true;
    }
};

class DialogTest : public GuiTest {
protected:
    // The picture must exist before the first dialog is made, because the buttons are built from
    // it in init.
    void SetUp() override {
        GuiTest::SetUp();
        addFrame("button.png", 100, 100);
        AlertDialogManager::setQueueEmptyHandler({this, record("empty")});
    }

    // Turns an answer into an event such as "first yes"; whatever is not MBCLICK_YES is noted as
    // "no". The name is captured by value because the handler runs long after this call.
    AlertHandler replyAs(const std::string& name) {
        return {this, [this, name](MBCLICK_TYPE button) {
                    record(name + (button == MBCLICK_YES ? " yes" : " no"))();
                }};
    }

    Question* ask(const std::string& name, bool closeOnClick = true) {
        return createInst<Question>(Desktop::currentRoot(), replyAs(name), closeOnClick);
    }

    static AlertDialogManager& queue() { return *AlertDialogManager::instance(); }
};

TEST_F(DialogTest, DialogsComeOneAtATimeAndKeepTheKeysOffUntilTheLast) {
    ask("first");
    const Question* second = ask("second");
    step();
    // A waiting dialog hangs in no screen until the one before it is answered.
    EXPECT_EQ(second->getParent(), nullptr);

    tap(kNo);
    EXPECT_THAT(takeEvents(), ElementsAre("first no"));
    EXPECT_EQ(m_root->getActiveForm(), second);
    // Here false means that the keys are off. The value turns true again after the last answer.
    EXPECT_FALSE(m_root->getIsMenuPause());

    tap(kYes);
    EXPECT_THAT(takeEvents(), ElementsAre("second yes", "empty"));
    EXPECT_TRUE(m_root->getIsMenuPause());
}

TEST_F(DialogTest, ADialogThatDoesNotCloseOnClickAnswersAgain) {
    // The dialog stays open after the first tap, so the second tap reaches it too and "empty" does
    // not come.
    ask("box", false);
    tap(kYes);
    tap(kNo);
    EXPECT_THAT(takeEvents(), ElementsAre("box yes", "box no"));
}

TEST_F(DialogTest, AnAnswerThatOpensAScreenLeavesTheKeysOfBothWorking) {
    // This handler notes nothing, so the first tap leaves no answer in the list. It opens a new
    // screen while "next" is still waiting, and the second tap must reach that dialog all the
    // same.
    createInst<Question>(m_root, AlertHandler(this, [] { desktop().pushRoot(engine::create<Root>()); }),
                         true);
    ask("next");
    tap(kYes);
    tap(kYes);
    EXPECT_THAT(takeEvents(), ElementsAre("next yes", "empty"));
    EXPECT_TRUE(m_root->getIsMenuPause());
    EXPECT_TRUE(Desktop::currentRoot()->getIsMenuPause());
}

// A screen opened over a dialog without answering it, as a way to sea over an announcement that its harbour
// has just shown: the screen's own dialogs come up, and the first one waits on its screen for its return.
TEST_F(DialogTest, ADialogOnACoveredScreenWaitsThereAndHoldsBackNoneOfTheScreenAbove) {
    const Question* below = ask("below");
    desktop().pushRoot(engine::create<Root>());
    step();
    // Drops what opening the screen may have noted, so that the list below begins with the new
    // dialogs.
    takeEvents();
    ask("above");
    ask("next");
    step();
    tap(kYes);
    tap(kNo);
    // The queue reports "empty" although "below" is still unanswered, because that one waits on
    // its covered screen.
    EXPECT_THAT(takeEvents(), ElementsAre("above yes", "next no", "empty"));

    desktop().popRoot();
    step();
    EXPECT_EQ(m_root->getActiveForm(), below);
    EXPECT_TRUE(below->isVisible());
    // The dialog that has come back turns the keys off again.
    EXPECT_FALSE(m_root->getIsMenuPause());
    tap(kYes);
    EXPECT_THAT(takeEvents(), ElementsAre("below yes", "empty"));
}

TEST_F(DialogTest, KeptDialogsOutliveTheirScreenAndComeUpWhenFreed) {
    queue().free();
    // Freeing a queue that holds nothing reports nothing.
    EXPECT_THAT(takeEvents(), IsEmpty());

    desktop().pushRoot(engine::create<Root>());
    queue().keep();
    const Question* held = Desktop::currentRoot()->addForm(ask("held"));
    step();
    // While the queue is kept, a dialog stays hidden even if it is added to its screen by hand.
    EXPECT_FALSE(held->isVisible());

    desktop().popRoot();
    queue().free();
    step();
    tap(kYes);
    // The first "empty" comes before the held dialog is answered, the second after it. The dialog
    // itself has outlived the screen it was made for.
    EXPECT_THAT(takeEvents(), ElementsAre("empty", "held yes", "empty"));
}

TEST_F(DialogTest, FreeingLeavesAShownDialogAsItIs) {
    const Question* shown = ask("shown");
    queue().keep();
    queue().free();
    step();
    // The shown dialog is listed once, so freeing does not add it a second time.
    EXPECT_THAT(m_root->forms(), ElementsAre(m_form, shown));
}

TEST_F(DialogTest, ClearingDropsEveryDialogAndAScreenThatIsLeftEmpty) {
    queue().clear();
    EXPECT_THAT(takeEvents(), IsEmpty());

    desktop().pushRoot(engine::create<Root>());
    const Watch<Question> dialogs[] = {ask("shown"), ask("second"), ask("third")};
    // The screen holds nothing but dialogs and goes away with them. "failure" is asked afterwards
    // and so lands on m_root.
    queue().clear();
    const Question* failure = ask("failure");
    step();

    // Three dropped dialogs give a single "empty" and no answers.
    EXPECT_THAT(takeEvents(), ElementsAre("empty"));
    for (const auto& dialog : dialogs) EXPECT_FALSE(dialog);
    EXPECT_THAT(m_root->forms(), ElementsAre(m_form, failure));
}

TEST_F(DialogTest, AHandlerMayClearTheQueueAndAskAgain) {
    const auto askAgain = [this] {
        // The queue is cleared while the dialog that is being answered still runs its handler. The
        // new dialog must then keep the keys off when that answer comes to its end.
        queue().clear();
        ask("again");
    };
    createInst<Question>(m_root, AlertHandler(this, askAgain), true);
    tap(kYes);
    EXPECT_FALSE(m_root->getIsMenuPause());
    tap(kNo);
    EXPECT_THAT(takeEvents(), ElementsAre("empty", "again no", "empty"));
}

TEST_F(DialogTest, AToastEndsAfterItsFadeOrAtATouch) {
    createInst<Toast>(m_root, 2.0f, replyAs("faded"));
    createInst<Toast>(m_root, 2.0f, replyAs("touched"));
    // The two seconds are followed by a fade of about one more: nothing has ended after 2.9, and
    // the first toast has after 3.1. The second one starts its time after that.
    step(2.9f);
    EXPECT_THAT(takeEvents(), IsEmpty());
    step(0.2f);
    EXPECT_THAT(takeEvents(), ElementsAre("faded yes"));
    tap(kYes);
    // Waits longer than a toast lasts, to show that a touched one does not answer again when its
    // time is up.
    step(4);
    EXPECT_THAT(takeEvents(), ElementsAre("touched yes", "empty"));
}

}  // namespace
