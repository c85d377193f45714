// The base of a program's one application object: what the host tells it about its life.
#pragma once

namespace engine {

class Application {
public:
    virtual ~Application() = default;

    // Once, when there is a surface to draw on. Returns whether the program can run.
    virtual bool onLaunch() = 0;
    virtual void onEnterBackground() = 0;
    virtual void onEnterForeground() = 0;
};

}  // namespace engine
