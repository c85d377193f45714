// What the game asks of the distribution platform, whose SDK lives in the host.
#pragma once

#include <string>

/// Implemented by the JNI bridge, by the desktop host and by tests.
class Platform {
public:
    virtual ~Platform();

    /// Sends the game's calls to `platform` until it is destroyed or replaced. With none they do nothing.
    static void install(Platform* platform);

    /// The host answers, on a later frame, through game::loginCallback.
    virtual void openLoginDialog() = 0;
    virtual void openMemberCenter() = 0;
    virtual void pay(float amount, const std::string& text) = 0;
    virtual void logout() = 0;
};

extern "C" {
void onOpenKestroLoginDialog();
void onOpenKestroMemberCenterDialog();
void onKestroPlatformPay(float amount, const std::string& text);
void onLogout();
}
