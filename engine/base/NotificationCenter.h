// Broadcasts named notifications, each with an optional object, to whoever observes that name.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/base/Callback.h"

namespace engine {

class NotificationCenter {
public:
    static NotificationCenter& instance();

    // An observer has one handler a name: adding a second is ignored. It ends with the observer.
    template <class T, class Handler>
    void addObserver(T* observer, Handler handler, const std::string& name) {
        add(name, {observer, std::move(handler)});
    }
    void removeObserver(const Trackable* observer, const std::string& name);
    void removeAllObservers(const Trackable* observer);

    // Calls the observers in the order they were added. One that leaves during the post is not called.
    void post(const std::string& name, Object* object = nullptr);

private:
    struct Observer {
        std::string name;
        Callback<Object*> handler;
    };

    void add(const std::string& name, Callback<Object*> handler);

    std::vector<std::shared_ptr<Observer>> m_observers;
};

}  // namespace engine
