/*
 * Turns the command line into the fields of Options, with CLI11 doing the parsing. The options are
 * bound by reference, so one that is not given leaves its field's default in place. The two checks
 * answer with an empty string for a good value and otherwise with the text for the user, while the
 * size reader throws. Either failure ends in the one catch in parse, which makes an exit code of
 * it.
 */
#include "host/desktop/Options.h"

#include <pwd.h>
#include <unistd.h>

#include <CLI/CLI.hpp>
#include <sstream>

#include "server/Names.h"

namespace {

constexpr int kSmallestSide = 240;
constexpr int kLargestSide = 8192;
/// More than any platform's account name needs, far less than a request may carry.
constexpr std::size_t kLongestAccount = 64;

bool isSensibleSide(int pixels) {
    return pixels >= kSmallestSide && pixels <= kLargestSide;
}

void readSize(const std::string& text, int& width, int& height) {
    std::istringstream stream(text);
    char cross = 0;
    stream >> width >> cross >> height;
    // The stream is at its end only if nothing follows the height, so 960x640 passes while 960x
    // and 960x640px are refused.
    if (stream.fail() || !stream.eof() || cross != 'x' || !isSensibleSide(width) || !isSensibleSide(height)) {
        throw CLI::ValidationError("--size", "expected WxH such as 960x640, each from " +
                                                 std::to_string(kSmallestSide) + " to " +
                                                 std::to_string(kLargestSide));
    }
}

std::string userName() {
    const passwd* user = getpwuid(getuid());
    return user ? user->pw_name : "player";
}

/// The account is a name that the platform shows, sent to the server as it is.
std::string checkAccount(const std::string& account) {
    return account.size() <= kLongestAccount && server::names::isVisible(account, true)
               ? ""
               : "expected a name of 1 to " + std::to_string(kLongestAccount) +
                     " bytes of UTF-8 text, with no control, format or hidden characters";
}

/// The query is appended to the address as it stands.
std::string checkLoginUrl(const std::string& url) {
    const bool isHttp = url.starts_with("http://") || url.starts_with("https://");
    return isHttp && (url.ends_with('?') || url.ends_with('&'))
               ? ""
               : "expected a prefix such as http://127.0.0.1:8470/l?";
}

}  // namespace

void addSizeOption(CLI::App& app, int& width, int& height) {
    // The lambda runs during the parse and writes through the references, so width and height must
    // still exist then.
    app.add_option_function<std::string>(
           "--size", [&width, &height](const std::string& text) { readSize(text, width, height); },
           "Size of the window (default 960x640)")
        ->type_name("WxH");
}

std::optional<int> Options::parse(int argc, char** argv) {
    CLI::App app("Keltra, a sea adventure.", "keltra");
    app.footer("The mouse is your finger, Escape the back key and F10 the menu key.");
    addSizeOption(app, width, height);
    app.add_option("--profile", profile, "Folder for settings, saved games and the log")->type_name("DIR");
    // Set ahead of the parse, so that a given --account replaces it.
    account = userName();
    app.add_option("--account", account, "Account to sign in with (default: your user name)")
        ->type_name("NAME")
        ->check(checkAccount);
    app.add_option("--login-url", loginUrl, "Login server to use in place of the built-in one")
        ->type_name("URL")
        ->check(checkLoginUrl);
    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        // A request for help arrives as an exception too: exit prints the text and gives 0 for
        // help, another code for an error.
        return app.exit(error);
    }
    return std::nullopt;
}
