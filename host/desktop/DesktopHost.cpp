/*
 * Ties the window, the local platform and, when no login address is given, a server in the same
 * process to the game's entry points. The constructor sets these up before the game is launched,
 * run() drives frames until the director has ended, and the destructor closes the game down before
 * the members go.
 */
#include "host/desktop/DesktopHost.h"

#include "Classes/network/HttpProxy.h"
#include "Classes/platform/GameEntry.h"
#include "engine/io/Bitmap.h"
#include "engine/io/System.h"
#include "engine/scene/Director.h"
#include "host/desktop/EmbeddedServer.h"

namespace {

constexpr const char* kTitle = "Keltra";
constexpr const char* kIcon = "datas/icon.png";
constexpr const char* kCannotStartTitle = "Keltra cannot start";

}  // namespace

DesktopHost::DesktopHost(const Options& options)
    : m_window({.title = kTitle, .width = options.width, .height = options.height}),
      m_platform(options.account) {
    if (options.loginUrl.empty()) startServer();
    if (m_server) {
        m_platform.takePaymentsFor(&*m_server);
        net::HttpProxy::overrideLoginServer(m_server->loginUrl(), m_server->requestKey());
    } else {
        net::HttpProxy::overrideLoginServer(options.loginUrl);
    }
    if (const auto icon = engine::Bitmap::load(kIcon)) m_window.setIcon(*icon);
    game::onSurfaceCreated(options.width, options.height);
    m_boxes.emplace();
}

void DesktopHost::startServer() {
    try {
        m_server.emplace(embeddedServerOptions()).listen();
    } catch (const std::runtime_error& error) {
        // A game started from a menu has no terminal to say it on, and one started from a terminal may have
        // no box to show it in: the box's text goes to both.
        engine::showMessageBox(kCannotStartTitle, error.what());
        // Leaves the constructor, so the destructor does not run and game::shutdown() is not
        // called for a game that was never launched.
        throw Told(error.what());
    }
}

DesktopHost::~DesktopHost() {
    // Goes before the game because its destructor still takes its timers off the director's
    // scheduler.
    m_boxes.reset();
    game::shutdown();
}

void DesktopHost::run(const std::function<void()>& shown) {
    engine::Director& director = engine::Director::instance();
    const engine::Window::Events events{
        .minimised = game::enterBackground,
        .restored = game::enterForeground,
        .closeRequested = [&director] { director.end(); },
    };
    while (!director.hasEnded()) {
        m_window.pollEvents(events);
        if (director.runFrame()) {
            m_window.present();
            if (shown) shown();
        }
        // Skipped once the game has ended, so that closing does not wait for another frame.
        if (!director.hasEnded()) m_window.waitForNextFrame();
    }
}
