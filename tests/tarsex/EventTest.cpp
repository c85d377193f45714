/*
 * Checks how widget events, alert callbacks and singletons behave when objects die at awkward
 * moments. Listener records what reaches it, and the tests destroy senders or listeners during or
 * between calls to see which callbacks still run. The singleton test uses two classes whose
 * destructors log their order in a shared list.
 */
#include "tarsex/tarsex_gui/common/AlertHandler.h"
#include "tarsex/tarsex_gui/common/UIEventArgs.h"
#include "tests/support/ServicesTest.h"

using engine::make;
using testing::ElementsAre;

namespace {

struct Button : engine::Object, BaseObject {
    // The event is given its owner, which handlers receive as the sender.
    vek::Event<gui::UIEventTouchArg> click{this};
};

struct Listener : BaseObject {
    void onClick(BaseObject* from, const vek::EventArg& arg) {
        sender = from;
        arg.handled = true;
        ++calls;
    }
    void count() { ++calls; }
    void onReply(MBCLICK_TYPE pressed, void* data) { *static_cast<MBCLICK_TYPE*>(data) = pressed; }

    BaseObject* sender = nullptr;
    int calls = 0;
};

TEST(WidgetEvent, CallsEachBindingUntilItIsUnbound) {
    const auto button = make<Button>();
    Listener listener;
    button->click.bind(&listener, &Listener::onClick);
    // The same method is bound twice on purpose: it is called twice per fire, and each unbind()
    // takes away one binding.
    button->click.bind(&listener, &Listener::onClick);
    // count() was never bound, so this must leave both bindings of onClick() in place.
    button->click.unbind(&listener, &Listener::count);
    const gui::UIEventTouchArg arg;
    button->click.fire(arg);
    EXPECT_EQ(listener.calls, 2) << "being handled does not stop the fire";
    EXPECT_TRUE(arg.handled);
    EXPECT_EQ(listener.sender, button.get());

    button->click.unbind(&listener, &Listener::onClick);
    EXPECT_FALSE(button->click.empty());
    button->click.unbind(&listener, &Listener::onClick);
    EXPECT_TRUE(button->click.empty());
}

TEST(WidgetEvent, KeepsItsSenderAndSkipsADeadListener) {
    auto button = make<Button>();
    const engine::Watch<Button> watch(button.get());
    Listener first;
    auto second = std::make_unique<Listener>();
    // The first handler drops the only owning pointer to the button and destroys the second
    // listener in the middle of the fire.
    button->click.bind(&first, [&] {
        button.reset();
        second.reset();
    });
    button->click.bind(second.get(), &Listener::count);
    // Watch does not keep the button alive, so a 1 here shows that the fire itself does so until
    // the last handler has run. Right after it the button is gone.
    button->click.bind(&first, [&] { first.calls = watch ? 1 : -1; });
    watch->click.fire();
    EXPECT_EQ(first.calls, 1);
    EXPECT_FALSE(watch);
}

TEST(AlertHandler, RepliesWhileItsObjectLives) {
    auto listener = std::make_unique<Listener>();
    MBCLICK_TYPE reply = MBCLICK_YES;
    const AlertHandler handler(listener.get(), &Listener::onReply, &reply);
    handler(MBCLICK_NO);
    EXPECT_EQ(reply, MBCLICK_NO);

    const auto confirm = AlertHandler::onYes(listener.get(), &Listener::count);
    // A callback made by onYes() ignores any other answer, so only the second call is counted.
    confirm(MBCLICK_NO);
    confirm(MBCLICK_YES);
    EXPECT_EQ(listener->calls, 1);

    listener.reset();
    // The listener is dead, so the call does nothing and reply keeps its NO.
    handler(MBCLICK_YES);
    EXPECT_EQ(reply, MBCLICK_NO);

    // A plain function has no object whose life could end, so it is called in any case.
    AlertHandler([](MBCLICK_TYPE pressed, void* data,
                    const AlertHandler*) { *static_cast<MBCLICK_TYPE*>(data) = pressed; },
                 &reply)(MBCLICK_YES);
    EXPECT_EQ(reply, MBCLICK_YES);
}

std::vector<std::string> destroyed;

struct Elder : vek::Singleton<Elder, engine::Object> {
    // While the destructor runs, the object must still be the registered instance.
    ~Elder() override { destroyed.emplace_back(instance() == this ? "elder" : "elder, already replaced"); }
};

struct Younger : vek::Singleton<Younger> {
    ~Younger() override {
        // Destroys the Elder and at once creates a new one, in the middle of destroyAll().
        Elder::destroyInstance();
        Elder::instance();
        destroyed.emplace_back("younger");
    }
};

TEST(Singletons, AreAllDestroyedEvenWhenOneBringsAnotherBack) {
    EXPECT_EQ(Elder::instance(), Elder::instance());
    Younger::instance();
    vek::SingletonRegistry::destroyAll();
    // The first Elder dies inside the destructor of Younger, before that logs itself; the Elder
    // created there must be destroyed by the same destroyAll().
    EXPECT_THAT(std::exchange(destroyed, {}), ElementsAre("elder", "younger", "elder"));
    EXPECT_EQ(Elder::existingInstance(), nullptr);
}

}  // namespace
