// What surrounds the driven game and outlasts its launches: profile, clock, server and platform.
#pragma once

#include "host/desktop/LocalPlatform.h"
#include "tools/drive/Driver.h"
#include "tools/drive/Problems.h"

namespace drive {

/// The desktop's stand-in, which also notes what it is asked.
class WatchedPlatform : public LocalPlatform {
public:
    using LocalPlatform::LocalPlatform;

    void openLoginDialog() override;
    void openMemberCenter() override;
    void pay(float amount, const std::string& text) override;
    void logout() override;

    std::vector<std::string> calls;
    bool abandonsLogin = false;
};

/// Makes a folder the engine's profile. Without one it makes a scratch folder, and removes that again.
class ProfileScope {
public:
    explicit ProfileScope(const std::string& folder);
    ProfileScope(const ProfileScope&) = delete;
    ProfileScope& operator=(const ProfileScope&) = delete;
    ~ProfileScope();

private:
    std::string m_scratch;
};

class Driver::Stage {
public:
    /// The game is laid out for the options' window, and the headless window has the size of `window`.
    Stage(const DriverOptions& options, engine::Size window);
    ~Stage();

    ProfileScope profile;
    /// Of the stepped clock, in milliseconds since 1970.
    std::int64_t startTime;
    Problems problems;
    /// Before the server, which leaves its file in the profile: the platform looks for a first start.
    WatchedPlatform platform;
    server::LocalServer server;
};

}  // namespace drive
