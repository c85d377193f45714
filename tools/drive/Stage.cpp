/*
 * Sets up what the launches share: a profile folder, a stepped clock, a seeded local server and a
 * platform that records calls made to it. The constructor points the game's login at the server
 * once that listens. The destructor takes this back while the server still exists, as members are
 * destroyed after its body.
 */
#include "tools/drive/Stage.h"

#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <sstream>

#include "Classes/network/HttpProxy.h"
#include "engine/app/Window.h"
#include "engine/base/Clock.h"
#include "engine/base/Random.h"
#include "engine/io/Files.h"
#include "engine/io/System.h"
#include "host/desktop/EmbeddedServer.h"

namespace drive {
namespace {

constexpr const char* kAccount = "tester";

/// Local time, so that no journey meets a change of day unless it goes looking for one.
std::int64_t fixedNoonMs() {
    // Noon on 10 June, as months count from 0; a negative tm_isdst leaves it to mktime whether
    // summer time applies.
    std::tm noon{.tm_hour = 12, .tm_mday = 10, .tm_mon = 5, .tm_year = 2026 - 1900, .tm_isdst = -1};
    return std::mktime(&noon) * std::int64_t{1000};
}

server::ServerOptions serverOptions(const DriverOptions& options, Problems& problems) {
    server::ServerOptions server = embeddedServerOptions();
    if (options.profile.empty()) server.databaseFile.clear();
    server.seed = options.seed;
    // Holds the list by reference, so the list must outlive the server, as it does in Stage, which
    // declares it first.
    server.onFault = [&problems](const std::string& fault) { problems.add("the server failed: " + fault); };
    return server;
}

}  // namespace

void WatchedPlatform::openLoginDialog() {
    calls.emplace_back("login");
    // An abandoned login is noted all the same, but the dialog is not opened.
    if (!abandonsLogin) LocalPlatform::openLoginDialog();
}

void WatchedPlatform::openMemberCenter() {
    calls.emplace_back("memberCenter");
    LocalPlatform::openMemberCenter();
}

void WatchedPlatform::pay(float amount, const std::string& text) {
    calls.push_back((std::ostringstream() << "pay " << amount << ' ' << text).str());
    LocalPlatform::pay(amount, text);
}

void WatchedPlatform::logout() {
    calls.emplace_back("logout");
    LocalPlatform::logout();
}

ProfileScope::ProfileScope(const std::string& folder) {
    if (folder.empty()) {
        m_scratch = std::filesystem::temp_directory_path() / "keltra-drive-XXXXXX";
        // mkdtemp writes the real name over the six X's in place, so m_scratch is then the folder
        // to remove.
        if (!mkdtemp(m_scratch.data())) throw Failure("cannot create the folder " + m_scratch);
    }
    engine::files::setProfileFolder(folder.empty() ? m_scratch : folder);
}

ProfileScope::~ProfileScope() {
    std::error_code ignored;
    // Empty when the caller named a folder, which is therefore kept. The error code stops a failed
    // removal from throwing out of the destructor.
    if (!m_scratch.empty()) std::filesystem::remove_all(m_scratch, ignored);
}

Driver::Stage::Stage(const DriverOptions& options, engine::Size window)
    : profile(options.profile),
      // A profile that is kept has been played in before, and its server must not see the time run backwards.
      startTime(options.startTime.value_or(
          options.profile.empty() ? fixedNoonMs() : std::time(nullptr) * std::int64_t{1000})),
      platform(kAccount),
      server(serverOptions(options, problems)) {
    platform.takePaymentsFor(&server);
    engine::Window::sharedHeadless(window);
    engine::Clock::useSteppedTime(startTime);
    engine::Random::seed(options.seed);
    // The errors that would open a native box are reported as problems.
    engine::setMessageBoxHandler([](const std::string&, const std::string&) {});
    server.listen();
    net::HttpProxy::overrideLoginServer(server.loginUrl(), server.requestKey());
}

Driver::Stage::~Stage() {
    net::HttpProxy::overrideLoginServer({});
    engine::setMessageBoxHandler({});
}

}  // namespace drive
