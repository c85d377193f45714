/*
 * Forwards the game's calls to the one installed platform, held by plain pointer. The destructor
 * clears that pointer only if it still names the dying object, so a replacement stays installed.
 */
#include "Classes/platform/Platform.h"

namespace {

Platform* installed = nullptr;

}  // namespace

Platform::~Platform() {
    if (installed == this) installed = nullptr;
}

void Platform::install(Platform* platform) {
    installed = platform;
}

void onOpenKestroLoginDialog() {
    if (installed) installed->openLoginDialog();
}

void onOpenKestroMemberCenterDialog() {
    if (installed) installed->openMemberCenter();
}

void onKestroPlatformPay(float amount, const std::string& text) {
    if (installed) installed->pay(amount, text);
}

void onLogout() {
    if (installed) installed->logout();
}
