#include "host/desktop/LocalPlatform.h"

#include "Classes/platform/GameEntry.h"
#include "engine/io/Files.h"
#include "engine/io/System.h"
#include "engine/scene/Director.h"
#include "server/LocalServer.h"
#include "server/Secrets.h"
#include "server/rules/Vip.h"

namespace {

std::string readOrCreateToken() {
    const std::string path = engine::files::writablePath() + "platform.token";
    std::string token = engine::files::read(path).value_or("");
    if (token.empty()) {
        token = server::secrets::randomId();
        engine::files::writeAtomically(path, token);
    }
    return token;
}

}  // namespace

LocalPlatform::LocalPlatform(std::string account)
    : m_account(std::move(account)), m_token(readOrCreateToken()) {
    install(this);
}

void LocalPlatform::openLoginDialog() {
    engine::Director::instance().scheduler().scheduleOnce({this, &LocalPlatform::signIn}, 0);
}

void LocalPlatform::signIn() const {
    game::loginCallback(m_account, m_account, m_token);
}

void LocalPlatform::openMemberCenter() {
    engine::showMessageBox("Member centre",
                           "You are signed in as " + m_account +
                               ".\nTo play as somebody else, start the game with --account NAME.");
}

/// The amount is in yuan and the text is the id of the role that pays.
void LocalPlatform::pay(float amount, const std::string& text) {
    const int yuan = static_cast<int>(amount);
    if (!m_server || yuan <= 0) {
        engine::showMessageBox("Recharge", "There is no shop on this machine to take a payment.");
        return;
    }
    try {
        m_server->editRole(text, [yuan](server::Command& command) { server::creditRecharge(command, yuan); });
    } catch (const std::runtime_error& error) {
        engine::showMessageBox("Recharge", std::string("The payment failed: ") + error.what());
    }
}

void LocalPlatform::logout() {
    engine::Director::instance().scheduler().unscheduleAll(this);
    engine::Director::instance().end();
}
