/*
 * Tests the event bus with listeners that write what they hear into one list shared by the
 * fixture, so that the calls and their order are checked together. Each fire hands that list over
 * and leaves it empty for the next one. The last test puts status callbacks and bus events into
 * the same list to check how they interleave.
 */
#include "Classes/GBEvent.h"
#include "Classes/status/StatusMgr.h"
#include "tarsex/serializers/JsonAccess.h"
#include "tests/support/ServicesTest.h"

using namespace testing;

namespace {

constexpr GBEVENT_ID kEvent = GBE_ROLE_DELETED;

class Bus : public ServicesTest {
protected:
    // Makes listen and unlisten callable from the tests and offers a handler for each shape: no
    // argument, the whole argument, or its JSON value.
    struct Listener : BaseObject {
        Listener(Bus& test, std::string label) : heard(test.m_heard), name(std::move(label)) {}
        using BaseObject::listen;
        using BaseObject::unlisten;

        void plain() { heard.push_back(name); }
        void withArg(const GBEventArg& arg) { heard.push_back(name + json::asString(arg.json())); }
        void withValue(const Json::Value& value) { heard.push_back(name + "=" + json::asString(value)); }

        std::vector<std::string>& heard;
        std::string name;
    };

    static GBEvent& bus() { return *GBEvent::instance(); }

    std::vector<std::string> fire(const GBEventArg& arg = {}) {
        bus().fire(kEvent, arg);
        return std::exchange(m_heard, {});
    }

    // Stands before the listeners because they hold a reference to it, and members are destroyed
    // in reverse order.
    std::vector<std::string> m_heard;
    Listener m_a{*this, "a"};
    Listener m_b{*this, "b"};
};

TEST_F(Bus, CallsEveryShapeOfHandlerInRegistrationOrder) {
    m_a.listen(kEvent, &Listener::withArg);
    m_b.listen(kEvent, &Listener::plain);
    m_a.listen(kEvent, &Listener::withValue);
    m_b.listen(kEvent, &Listener::plain);
    EXPECT_THAT(fire(Json::Value(7)), ElementsAre("a7", "b", "a=7", "b"));
    EXPECT_THAT(fire(), ElementsAre("a", "b", "a=", "b"));

    // Neither of these two pairs of object and method was registered, so all four registrations
    // must remain.
    m_b.unlisten(kEvent, &Listener::withValue);
    m_a.unlisten(kEvent, &Listener::plain);
    EXPECT_EQ(bus().registrationCount(), 4u);
    // Ends just one of the two equal registrations of b, which is why b is still heard once below.
    m_b.unlisten(kEvent, &Listener::plain);
    m_a.unlisten(kEvent, &Listener::withValue);
    EXPECT_THAT(fire(), ElementsAre("a", "b"));
}

TEST_F(Bus, AFireWorksOnACopyButSkipsTheDestroyed) {
    auto doomed = std::make_unique<Listener>(*this, "doomed");
    // During the first fire this handler destroys one listener, unregisters b and registers a. The
    // destroyed one must be skipped, b is still called from the copy, and a is heard only from the
    // next fire on.
    m_a.listen(kEvent, [&] {
        // The listener taken out of the pointer dies at the end of this condition. On the second
        // fire the pointer is null, so nothing is changed again.
        if (!std::exchange(doomed, nullptr)) return;
        m_b.unlisten(kEvent, &Listener::plain);
        m_a.listen(kEvent, &Listener::plain);
    });
    doomed->listen(kEvent, &Listener::plain);
    m_b.listen(kEvent, &Listener::plain);
    EXPECT_THAT(fire(), ElementsAre("b"));
    EXPECT_THAT(fire(), ElementsAre("a"));
}

TEST_F(Bus, ARegistrationEndsWithItsObject) {
    // The temporary is destroyed at the end of this statement, and its registration has to go with
    // it.
    Listener(*this, "brief").listen(kEvent, &Listener::plain);
    EXPECT_EQ(bus().registrationCount(), 0u);
    EXPECT_THAT(fire(), IsEmpty());
}

TEST_F(Bus, AnArgumentOfAnotherTypeIsReported) {
    m_a.listen(kEvent, &Listener::withValue);
    // The handler is still called, but with a value that reads as empty text.
    EXPECT_THAT(fire(true), ElementsAre("a="));
    EXPECT_THAT(takeReports(), ElementsAre(HasSubstr("another type")));
}

TEST_F(Bus, AStatusChangeTellsEverybodyInOrder) {
    StatusMgr& statuses = *StatusMgr::instance();
    // Each note ends with the status that is current at that moment, which shows when the switch
    // happens.
    const auto note = [&](const std::string& what, int other) {
        m_heard.push_back(what + " " + std::to_string(other) + " in " +
                          std::to_string(statuses.getCurrentStatus()));
    };
    struct Status : BaseStatus {
        Status(GBStatusID id, decltype(note) noteCall) : BaseStatus(id), tell(noteCall) {}
        void onEnter(GBStatusID previous) override { tell("enter from", previous); }
        void onLeave(GBStatusID next) override { tell("leave for", next); }
        decltype(note) tell;
    };
    statuses.addStatus(std::make_unique<Status>(GBS_STORY, note));
    statuses.addStatus(std::make_unique<Status>(GBS_IN_GAME, note));
    // Repeats an id with a status that notes nothing. The "enter" expected below comes from the
    // first one, so the repetition must not replace it.
    statuses.addStatus(std::make_unique<BaseStatus>(GBS_IN_GAME));
    statuses.changeStatus(GBS_STORY);
    // Drops what entering the first status has noted.
    m_heard.clear();

    m_a.listen(GBE_STATUS_WILL_CHANGE,
               [&](const GBEventArg& arg) { note("will be", arg.as<StatusChange>().to->getID()); });
    m_a.listen(GBE_STATUS_CHANGED,
               [&](const GBEventArg& arg) { note("was", arg.as<StatusChange>().from->getID()); });
    // Neither of the next two changes may be heard: one names the status that is already current,
    // the other a status that was not added.
    statuses.changeStatus(GBS_STORY);
    statuses.changeStatus(GBS_LOGO);
    EXPECT_THAT(takeReports(), ElementsAre("status 4 is not registered."));
    statuses.changeStatus(GBS_IN_GAME);
    // The old status, 6, stays current through both callbacks; 7 is current by the time the change
    // is announced as done.
    EXPECT_THAT(m_heard,
                ElementsAre("will be 7 in 6", "leave for 7 in 6", "enter from 6 in 6", "was 6 in 7"));
}

}  // namespace
