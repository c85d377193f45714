// The game with its own network worker, which the driver does without.
#include "Classes/login/LogoMgr.h"
#include "Classes/network/HttpProxy.h"
#include "Classes/network/RequestQueue.h"
#include "Classes/platform/GameEntry.h"
#include "host/desktop/EmbeddedServer.h"
#include "tests/support/EngineTest.h"
#include "tests/support/StubServer.h"

namespace {

using WorkerTest = EngineTest;

TEST_F(WorkerTest, CarriesALoginAndEndsWithTheGameInTheMiddleOfATransfer) {
    server::LocalServer localServer(embeddedServerOptions());
    localServer.listen();
    // The login address and key are static, so they are set before the worker starts and might
    // send anything.
    net::HttpProxy::overrideLoginServer(localServer.loginUrl(), localServer.requestKey());
    net::HttpProxy* proxy = net::HttpProxy::instance();
    proxy->run();

    game::loginCallback("anne", "Anne", "a token");
    // The worker carries the login on its own, so frames are stepped until it lands; the limit
    // turns a lost login into a failed check instead of an endless loop.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (!LogoMgr::instance()->isPlatformLoggedIn() && std::chrono::steady_clock::now() < deadline) step();
    EXPECT_TRUE(LogoMgr::instance()->isPlatformLoggedIn());

    const StubServer silent(StubServer::kNeverAnswers, "");
    net::HttpProxy::LOGINSERVER_URL = silent.url();
    // Once the pending list is empty the worker holds this request, and a server that never
    // answers keeps the transfer open while shutdown() runs.
    LogoMgr::instance()->guestLogin();
    while (!proxy->queue().pendingUrls().empty()) std::this_thread::yield();
    game::shutdown();
    net::HttpProxy::overrideLoginServer({});
}

}  // namespace
