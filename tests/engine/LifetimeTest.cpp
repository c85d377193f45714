/*
 * Follows objects from creation to destruction through a journal that each probe writes to, so
 * that one string shows both what happened and in which order. The cases cover the pool, callbacks
 * bound to an object, and observers that vanish during a post.
 */
#include <gtest/gtest.h>

#include "engine/base/Callback.h"
#include "engine/base/NotificationCenter.h"

namespace engine {
namespace {

struct Probe : Object {
    explicit Probe(std::string& journal) : journal(journal) {}
    ~Probe() override {
        onDestroy();
        journal += "destroyed;";
    }
    void note() { journal += "called;"; }
    // Gives up a reference from inside a call. The line after it touches the object, so the caller
    // must still be holding it.
    void releaseSelf() {
        release();
        journal += "still here;";
    }

    std::string& journal;
    Callback<> onDestroy;
};

TEST(Lifetime, ThePoolHoldsANewObjectUntilItIsDrained) {
    std::string journal;
    create<Probe>(journal);
    Ptr<Probe> kept = create<Probe>(journal);
    EXPECT_EQ(journal, "");
    AutoreleasePool::drain();
    EXPECT_EQ(journal, "destroyed;");
    kept.reset();
    EXPECT_EQ(journal, "destroyed;destroyed;");
}

TEST(Lifetime, ACallbackHoldsItsObjectForTheCallAndIsSkippedAfterwards) {
    std::string journal;
    // The probe's only reference is the one from `new`. The first call drops it and the probe dies
    // as the call returns; the second finds no object, does nothing and returns false.
    const Callback<int> callback{new Probe(journal), &Probe::releaseSelf};
    EXPECT_TRUE(callback(1));
    EXPECT_FALSE(callback(2));
    EXPECT_EQ(journal, "still here;destroyed;");
}

TEST(Lifetime, AnObjectIsNotCalledWhileItIsBeingDestroyed) {
    std::string journal;
    auto probe = make<Probe>(journal);
    probe->onDestroy = {probe.get(), &Probe::note};
    probe.reset();
    EXPECT_EQ(journal, "destroyed;");
}

TEST(NotificationCenter, AnObserverMayLeaveOrDieDuringAPost) {
    std::string journal;
    auto first = make<Probe>(journal), leaving = make<Probe>(journal), dying = make<Probe>(journal);
    NotificationCenter center;
    Object* received = nullptr;
    // Runs first, since it was added first, and takes both later observers away before their turn.
    const auto dismissOthers = [&](Object* object) {
        received = object;
        center.removeObserver(leaving, "tide");
        dying.reset();
    };
    center.addObserver(first.get(), dismissOthers, "tide");
    center.addObserver(leaving.get(), &Probe::note, "tide");
    center.addObserver(dying.get(), &Probe::note, "tide");
    center.addObserver(first.get(), &Probe::note, "wind");

    center.post("tide", first);
    EXPECT_EQ(received, first.get());
    EXPECT_EQ(journal, "destroyed;");
}

}  // namespace
}  // namespace engine
