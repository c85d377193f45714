#include "host/desktop/LocalPlatform.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <filesystem>
#include <string_view>

#include "Classes/MessageBox.h"

#include "Classes/platform/GameEntry.h"
#include "Classes/res_mgr/Text.h"
#include "engine/io/Files.h"
#include "engine/scene/Director.h"
#include "server/LocalServer.h"
#include "server/Secrets.h"
#include "server/rules/Vip.h"
#include "tarsex/tarsex_utils/Log.h"

namespace {

constexpr const char* kTokenFile = "platform.token";
/// What the game makes: 16 random bytes in hexadecimal.
constexpr std::size_t kTokenLength = 32;
/// Only a profile that has been played in holds one of these.
constexpr std::array kTracesOfPlay = {"settings.txt", "server.db"};

bool isSoundToken(std::string_view token) {
    return token.size() == kTokenLength && std::ranges::all_of(token, [](char c) {
               return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f');
           });
}

bool hasBeenPlayedIn(const std::string& folder) {
    return std::ranges::any_of(kTracesOfPlay,
                               [&folder](const char* name) { return engine::files::exists(folder + name); });
}

/// The first free name beside `path` for a file that is kept aside.
std::string asideName(const std::string& path) {
    std::string aside = path + ".damaged";
    for (int number = 2; std::filesystem::exists(aside); ++number)
        aside = path + ".damaged-" + std::to_string(number);
    return aside;
}

}  // namespace

LocalPlatform::Token LocalPlatform::readToken() {
    const std::string folder = engine::files::writablePath();
    const std::string path = folder + kTokenFile;
    const std::optional<std::string> kept = engine::files::read(path);
    if (kept) {
        // An editor may have added a line break, which is not part of the token.
        std::string_view value = *kept;
        while (!value.empty() && std::isspace(static_cast<unsigned char>(value.back())))
            value.remove_suffix(1);
        if (isSoundToken(value)) return {.value = std::string(value), .file = path};
    }

    Token token{.file = path};
    if (kept) {
        token.damagedFile = asideName(path);
        std::error_code error;
        std::filesystem::rename(path, token.damagedFile, error);
        if (error) token.damagedFile = path;
    }
    // Only at the first start can no account depend on the token. Later a new one would not open the
    // account of the old, so the player must learn what to put back instead.
    if (!hasBeenPlayedIn(folder) && token.damagedFile != path) {
        token.value = server::secrets::randomId();
        engine::files::writeAtomically(path, token.value);
    }
    return token;
}

LocalPlatform::LocalPlatform(std::string account) : m_account(std::move(account)), m_token(readToken()) {
    install(this);
}

void LocalPlatform::openLoginDialog() {
    engine::Director::instance().scheduler().scheduleOnce({this, &LocalPlatform::signIn}, 0);
}

void LocalPlatform::signIn() const {
    if (!m_token.value.empty()) return game::loginCallback(m_account, m_account, m_token.value);

    // Without its token the account cannot be reached; the player is told each time they try.
    Log::warning("the platform token in %s cannot be used", m_token.file);
    if (m_token.damagedFile.empty()) {
        gui::showMessageBoxID("platform02", {{"*tag1*", {m_token.file, "green_1"}}});
    } else {
        gui::showMessageBoxID("platform01", {{"*tag1*", {m_token.damagedFile, "green_1"}}});
    }
}

// The platform speaks in the game's own box, inside the window, so that the game goes on meanwhile.
void LocalPlatform::openMemberCenter() {
    gui::showMessageBoxID("platform03", {{"*tag1*", {m_account, "green_2"}},
                                         {"*tag2*", {Text::getText("kestro03"), "blue_2"}},
                                         {"*tag3*", {Text::getText("kestro04"), "blue_2"}}});
}

/// The amount is in yuan and the text is the id of the role that pays.
void LocalPlatform::pay(float amount, const std::string& text) {
    const int yuan = static_cast<int>(amount);
    if (!m_server || yuan <= 0) return gui::showMessageBoxID("platform05");
    try {
        m_server->editRole(text, [yuan](server::Command& command) { server::creditRecharge(command, yuan); });
    } catch (const std::runtime_error& error) {
        Log::warning("a payment of %d yuan for %s failed: %s", yuan, text, error.what());
        return gui::showMessageBoxID("platform06", {{"*tag1*", {error.what(), "red_2"}}});
    }
    gui::showMessageBoxID("platform04", {{"*tag1*", {std::to_string(yuan), "green_2"}}});
}

void LocalPlatform::logout() {
    engine::Director::instance().scheduler().unscheduleAll(this);
    engine::Director::instance().end();
}
