#include "host/desktop/Options.h"

#include <CLI/CLI.hpp>
#include <sstream>

namespace {

constexpr int kSmallestSide = 240;
constexpr int kLargestSide = 8192;

bool isSensibleSide(int pixels) {
    return pixels >= kSmallestSide && pixels <= kLargestSide;
}

void readSize(const std::string& text, Options& options) {
    std::istringstream stream(text);
    char cross = 0;
    stream >> options.width >> cross >> options.height;
    if (stream.fail() || !stream.eof() || cross != 'x' || !isSensibleSide(options.width) ||
        !isSensibleSide(options.height)) {
        throw CLI::ValidationError("--size", "expected WxH such as 960x640, each from " +
                                                 std::to_string(kSmallestSide) + " to " +
                                                 std::to_string(kLargestSide));
    }
}

}  // namespace

std::optional<int> Options::parse(int argc, char** argv) {
    CLI::App app("Keltra, a sea adventure.", "keltra");
    app.footer("The mouse is your finger, Escape the back key and F10 the menu key.");
    app.add_option_function<std::string>(
           "--size", [this](const std::string& text) { readSize(text, *this); },
           "Size of the window (default 960x640)")
        ->type_name("WxH");
    app.add_option("--profile", profile, "Folder for settings, saved games and the log")->type_name("DIR");
    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        return app.exit(error);
    }
    return std::nullopt;
}
