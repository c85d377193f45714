/*
 * Checks the life of forms and screens: the hooks they call, their order, who is activated when
 * something above goes away, and which forms are drawn at all. SpyForm writes its hooks into the
 * fixture's journal, while open and pushRoot let a step pass so that a test starts from a settled
 * state. Watch pointers turn empty when their object is destroyed, which is how the tests see that
 * something is really gone. The drawing tests count calls of draw around a screenshot instead.
 */
#include <array>

#include "engine/action/Actions.h"
#include "tarsex/tarsex_gui/common/ExRoundBy.h"
#include "tests/tarsex/gui/GuiTest.h"

using namespace gui;
using engine::Watch;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

// Writes its hooks into a journal.
class SpyForm : public Form {
public:
    // The journal is kept as a plain pointer and has to outlive the form.
    SpyForm(Root* root, std::string name, std::vector<std::string>* journal)
        : Form(root), m_name(std::move(name)), m_journal(journal) {}

    // The name "broken" lets init fail after the base class has done its work, so there is
    // something to clean up.
    bool init() override { return Form::init() && m_name != "broken"; }
    void onCreate() override { note("create"); }
    void onActive(void* data) override {
        // The data is read as a C string, so a caller must pass one or null.
        note(data ? std::string("active ") + static_cast<char*>(data) : "active");
    }
    void onAdded() override { note("added"); }
    void onDelete() override { note("delete"); }
    // A stubborn form refuses both to hide and to be disposed of.
    bool onBeforeHide() override { return !stubborn; }
    bool onDisposing() override { return !stubborn; }
    void note(const std::string& what) { m_journal->push_back(m_name + " " + what); }

    bool stubborn = false;

private:
    std::string m_name;
    std::vector<std::string>* m_journal;
};

class FormTest : public GuiTest {
protected:
    // Opens a form on the current screen and then wipes the whole journal, including what older
    // forms wrote when they were covered. Use createForm directly when the opening hooks
    // themselves matter.
    SpyForm* open(const std::string& name) {
        auto* form = Desktop::currentRoot()->createForm<SpyForm>(name, &m_journal);
        step();
        m_journal.clear();
        return form;
    }

    static Root* pushRoot() {
        auto* root = engine::create<Root>();
        desktop().pushRoot(root);
        step();
        return root;
    }

    // Hands over the notes and leaves the journal empty for the next check.
    Strings takeJournal() { return std::exchange(m_journal, {}); }

    Strings m_journal;
};

TEST_F(FormTest, AFormIsCreatedAddedAndClosedInOrder) {
    SpyForm* below = open("below");
    const Watch<SpyForm> top = m_root->createForm<SpyForm>("top", &m_journal);
    // The three hooks have run before createForm returns, without a step.
    EXPECT_THAT(takeJournal(), ElementsAre("top create", "top active", "top added"));
    EXPECT_EQ(top->clsName(), "SpyForm");
    EXPECT_EQ(top->getZOrder(), below->getZOrder() + 1);
    step();

    char result[] = "sold";
    // What a closing form leaves here reaches the form below as the data of its activation, hence
    // "below active sold". The array must live until then.
    top->m_pReturnData = result;
    top->stubborn = true;
    // The refused attempt leaves no trace in the journal, so the list below starts with the
    // successful one.
    EXPECT_FALSE(top->dispose());
    top->stubborn = false;
    EXPECT_TRUE(top->dispose());
    EXPECT_THAT(takeJournal(), ElementsAre("top delete", "below active sold"));
    EXPECT_FALSE(top);
    EXPECT_FALSE(m_root->deleteForm(nullptr));
}

TEST_F(FormTest, AFormWhoseInitFailsLeavesNothingBehind) {
    // Counted before the form is made, so that a node left over from the failed attempt would show
    // up.
    const int nodes = engine::Node::liveCount();
    EXPECT_EQ(m_root->createForm<SpyForm>("broken", &m_journal), nullptr);
    EXPECT_THAT(takeReports(), ElementsAre("null form is not allow to be add to form root."));
    EXPECT_THAT(takeJournal(), IsEmpty());
    EXPECT_EQ(engine::Node::liveCount(), nodes);
}

TEST_F(FormTest, ClearingFormsCallsNoDeleteHookAndKeepsLaterFormsOnTop) {
    // Takes away the fixture's own form too, so that "bottom" is the lowest one.
    m_root->clean();
    SpyForm* bottom = open("bottom");
    open("middle");
    open("top");
    m_root->deleteToForm();
    EXPECT_THAT(m_root->forms(), ElementsAre(bottom));
    // The two forms above are gone without a "delete" entry, but the remaining one is activated.
    EXPECT_THAT(takeJournal(), ElementsAre("bottom active"));

    SpyForm* kept = open("kept");
    // With false the top form stays and the others go. It was on top before, so it is not
    // activated again.
    desktop().removeSceneForms(false);
    EXPECT_THAT(takeJournal(), IsEmpty());
    SpyForm* later = open("later");
    EXPECT_THAT(m_root->forms(), ElementsAre(kept, later));
    // The last child is drawn last. A form opened after the clearing must still end up there
    // although the list has become shorter.
    EXPECT_EQ(m_root->getChildren().back(), later);
}

TEST_F(FormTest, ChildFormsHideAndRiseWithTheirParent) {
    SpyForm* parent = open("parent");
    SpyForm* child = open("child");
    SpyForm* other = open("other");
    child->show(parent);
    other->show();
    // Showing the parent lifts it over "other" and takes the child along, directly above it.
    parent->show();
    EXPECT_THAT(m_root->forms(), ElementsAre(m_form, other, parent, child));

    parent->stubborn = true;
    // The refusal also holds for the child, which stays visible.
    parent->hide();
    EXPECT_TRUE(child->isVisible());
    parent->stubborn = false;
    parent->hide();
    EXPECT_FALSE(child->isVisible());
    // Hiding the parent has ended the bond, so it has to be tied again below.
    EXPECT_THAT(parent->getChildForms(), IsEmpty());

    child->show(parent);
    parent->dispose();
    // The child outlives its parent and must forget it, otherwise the hide that follows would
    // reach a destroyed form.
    EXPECT_EQ(child->getParentForm(), nullptr);
    child->hide();
}

TEST_F(FormTest, UncoveringAScreenActivatesItsTopForm) {
    open("home");
    SpyForm* covered = open("covered");
    const Watch<Root> second = pushRoot();
    // The form is found although its screen is covered. "home" is not activated yet, since its own
    // screen is not showing.
    EXPECT_TRUE(desktop().deleteForm(covered));
    EXPECT_THAT(takeJournal(), ElementsAre("covered delete"));

    desktop().popRoot();
    // The second call finds just the first screen left. That one stays, and the journal has a
    // single activation.
    desktop().popRoot();
    step();
    EXPECT_THAT(takeJournal(), ElementsAre("home active popRoot"));
    EXPECT_FALSE(second);

    pushRoot();
    pushRoot();
    desktop().popToRoot();
    step();
    // Two screens are left in one go, yet the form is activated once, and without the "popRoot"
    // data.
    EXPECT_THAT(takeJournal(), ElementsAre("home active"));
    EXPECT_EQ(director().getRunningScene(), m_root->scene());
}

TEST_F(FormTest, AHandlerMayCloseItsFormOrScreenAndReadOn) {
    addFrame("button.png", 100, 100);
    // Six ways to lose the form, each tried from a touch and from an action. In all of them the
    // form, its button and its root must stay alive until the handler has returned.
    const std::function<void(Form*)> waysToLeave[] = {
        [](Form* form) { form->dispose(); },
        [](Form* form) { form->getRoot()->clean(); },
        [](Form*) { desktop().popRoot(); },
        [](Form*) { desktop().popToRoot(); },
        [](Form*) { desktop().replaceRoot(engine::create<Root>()); },
        [](Form*) {
            desktop().popReleaseRoot();
            desktop().replaceRoot(engine::create<Root>());
        },
    };
    for (const auto& leave : waysToLeave) {
        for (const bool byTouch : {true, false}) {
            pushRoot();
            const Watch<SpyForm> form = open("form");
            Button* button = addButton(form, "button.png", at(100, 100));
            // The plain pointer is taken while the form surely exists. The handler goes on using
            // it after leaving, which is the point of the test.
            const auto handler = [&, self = form.get()] {
                leave(self);
                // A missing root would lengthen the note, and the search for the exact entry below
                // would fail.
                self->note("saw " + button->pictureName() + (self->getRoot() ? "" : " but no root"));
            };
            if (byTouch) {
                // Bound to the fixture, so that only the dispatcher keeps the form alive.
                button->bindEvtClick(this, handler);
                tap({100, 100});
            } else {
                // Here the call belongs to an action that runs on the button and has the form as
                // its target.
                button->runAction(engine::act::call(form.get(), handler));
            }
            // A few frames later nothing may hold the form any longer, so the watch must be empty.
            step(3 * kFrame);
            EXPECT_THAT(takeJournal(), testing::Contains("form saw button.png"));
            EXPECT_FALSE(form);
        }
    }
}

TEST_F(FormTest, PausingHoldsTheTopFormsActions) {
    auto* planet = add<Widget>(m_form, at(3, 4));
    // The point (3, 4) is 5 away from the centre (0, 0), so the round passes through (5, 0).
    planet->runAction(ExRoundBy::create(2, {0, 0}, true));
    m_root->pauseSchedulerAndActions();
    step(0.5f);
    // Half a second has gone by without any movement, so the action starts its round after the
    // pause.
    EXPECT_EQ(planet->getPosition(), engine::Vec2(3, 4));

    m_root->resumeSchedulerAndActions();
    step(0.5f);
    EXPECT_LT(planet->getPosition().distanceTo({5, 0}), 0.3f);
}

// Counts how often it is drawn.
class DrawCounter : public Widget {
public:
    using Widget::Widget;
    // Counts and draws nothing, so it has no effect on the picture.
    void draw() override { ++draws; }
    int draws = 0;
};

TEST_F(FormTest, AFormUnderAnOpaqueBackdropOfTheWholeWindowIsNotDrawn) {
    addFrame("backdrop.png", 960, 640);
    // An alpha of 254 is the smallest step away from opaque and already has to count as
    // translucent.
    addFrame("glass.png", 960, 640, {255, 255, 255, 254});
    auto* below = createInst<DrawCounter>(m_root);
    // The counter hangs in the fixture's form, which lies below the new one.
    m_form->addChild(below);
    auto* top = m_root->createForm<Form>();
    Image* backdrop = addImage(top, "backdrop.png", at(480, 320));
    // Takes one screenshot and returns how many draws it caused, so the result does not depend on
    // earlier frames.
    const auto drawsBelow = [below] {
        const int before = below->draws;
        screenshot();
        return below->draws - before;
    };
    EXPECT_EQ(drawsBelow(), 1) << "before its picture is first drawn, the backdrop is not known to be opaque";
    EXPECT_EQ(drawsBelow(), 0);

    // Each entry makes one change with true and takes it back with false. Position 481 moves the
    // picture by one pixel and so bares the left edge of the window.
    const std::vector<std::pair<const char*, std::function<void(bool)>>> uncovering = {
        {"a translucent picture", [&](bool on) { backdrop->setPicture(on ? "glass.png" : "backdrop.png"); }},
        {"opacity", [&](bool on) { backdrop->setOpacity(on ? 254 : 255); }},
        {"a gap at the edge", [&](bool on) { backdrop->setPositionX(on ? 481 : 480); }},
        {"a turn", [&](bool on) { backdrop->setRotation(on ? 1 : 0); }},
        {"additive blending",
         [&](bool on) { backdrop->setBlendFunc(on ? engine::kBlendAdditive : engine::BlendFunc{}); }},
        {"a hidden backdrop", [&](bool on) { backdrop->setVisible(!on); }},
        {"a hidden form", [&](bool on) { top->setVisible(!on); }},
    };
    for (const auto& [change, apply] : uncovering) {
        apply(true);
        EXPECT_EQ(drawsBelow(), 1) << change;
        apply(false);
        // Back to 0 after every change, which also gives the next one a covered start.
        EXPECT_EQ(drawsBelow(), 0) << change;
    }
}

class DrawCountingForm : public Form {
public:
    using Form::Form;
    // Counts the form's own drawing and then still does it.
    void draw() override {
        ++draws;
        Form::draw();
    }
    int draws = 0;
};

TEST_F(FormTest, AFormOverTheWholeWindowDrawsOnlyWhatLiesOnItsBackdrop) {
    addFrame("backdrop.png", 960, 640);
    auto* form = m_root->createForm<DrawCountingForm>();
    auto* under = createInst<DrawCounter>(m_root);
    // The order of adding is the order of drawing: this counter comes before the backdrop and the
    // next one after it.
    form->addChild(under);
    addImage(form, "backdrop.png", at(480, 320));
    auto* over = createInst<DrawCounter>(m_root);
    form->addChild(over);
    screenshot();  // the backdrop's picture becomes known to be opaque

    // The first screenshot has drawn everything, so its counts are noted here and taken off below.
    const std::array before{form->draws, under->draws, over->draws};
    screenshot();
    EXPECT_EQ(form->draws - before[0], 0) << "the form's own veil";
    EXPECT_EQ(under->draws - before[1], 0);
    EXPECT_EQ(over->draws - before[2], 1);
}

}  // namespace
