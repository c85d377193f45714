// The application object: what the game does at launch, in the background and at shutdown.
#pragma once

#include "engine/app/Application.h"

class AppDelegate : public engine::Application {
public:
    /// Shuts the game down.
    ~AppDelegate() override;

    bool onLaunch() override;
    void onEnterBackground() override;
    void onEnterForeground() override;

private:
    bool m_musicWasPlaying = false;
};
