#include "Classes/login/LogoMgr.h"

#include <array>

#include "Classes/GBEvent.h"
#include "Classes/Keltra.h"
#include "Classes/MessageBox.h"
#include "Classes/entity/ReplyValues.h"
#include "Classes/login/PasswordSeal.h"
#include "Classes/network/HttpProxy.h"
#include "Classes/network/Reply.h"
#include "engine/io/KeyValueStore.h"
#include "tarsex/serializers/JsonAccess.h"

using namespace protocol;

namespace {

constexpr const char* kUidKey = "UID";
constexpr const char* kNameKey = "UNAME";
constexpr const char* kPasswordKey = "PW";

/// Shows the tip of an "accState" from 1 to `lastError`. Any other state counts as success.
bool showAccountError(const Json::Value& reply, AccountState lastError) {
    constexpr std::array kTips{"login01", "login03", "login07", "login08", "login08"};
    const int state = json::asInt(reply, "accState");
    if (state < ACCOUNT_WRONG_CREDENTIALS || state > lastError) return false;
    gui::showTipID(kTips[state - ACCOUNT_WRONG_CREDENTIALS]);
    return true;
}

void fire(GBEVENT_ID id, const GBEventArg& arg = {}) {
    GBEvent::instance()->fire(id, arg);
}

}  // namespace

void LogoMgr::playLogin() {
    if (getAccLoginType() == ACC_NAMED) {
        accountLogin(m_userName, m_password);
    } else {
        guestLogin();
    }
}

void LogoMgr::guestLogin() {
    askLoginServer({{"id", "login"}, {"type", std::to_string(LOGIN_AS_GUEST)}, {"uName", m_uid}},
                   &LogoMgr::onLoginAccount);
}

void LogoMgr::accountLogin(const std::string& name, const std::string& password, bool followUp) {
    sendPasswordLogin(name, password, followUp ? &LogoMgr::onLoginRegist : &LogoMgr::onLoginAccount);
}

void LogoMgr::changeLogin(const std::string& name, const std::string& password) {
    sendPasswordLogin(name, password, &LogoMgr::onLoginChange);
}

void LogoMgr::sendPasswordLogin(const std::string& name, const std::string& password, ReplyHandler handler) {
    m_userName = name;
    m_password = password;
    askLoginServer({{"id", "login"},
                    {"type", std::to_string(LOGIN_WITH_PASSWORD)},
                    {"uName", name},
                    {"passWord", password}},
                   handler);
}

void LogoMgr::kestroLogin(const std::string& account, const std::string& displayName,
                          const std::string& token) {
    m_platformStarted = true;
    if (!account.empty() && !token.empty()) {
        m_platformAccount = account;
        m_platformDisplayName = displayName;
        m_platformToken = token;
    }
    askLoginServer({{"id", "login"}, {"account", m_platformAccount}, {"pfToken", m_platformToken}},
                   &LogoMgr::kestroLoginCallback);
}

void LogoMgr::regist(const std::string& name, const std::string& password, int mode) {
    ParamMap params{{"id", "regist"}, {"uName", name}, {"passWord", password}};
    if (mode == REGIST_NEW_ACCOUNT || mode == REGIST_BIND_GUEST) params["type"] = std::to_string(mode);
    if (mode == REGIST_BIND_GUEST) {
        params["toID"] = m_uid;
        params["sessionID"] = m_sessionId;
    }
    m_userName = name;
    m_password = password;
    askLoginServer(std::move(params), &LogoMgr::onRegist);
}

void LogoMgr::revisePW(const std::string& name, const std::string& oldPassword,
                       const std::string& newPassword) {
    m_pendingName = name;
    m_pendingPassword = newPassword;
    askLoginServer({{"id", "changePwd"}, {"uName", name}, {"oldPwd", oldPassword}, {"newPwd", newPassword}},
                   &LogoMgr::onRevisePW);
}

void LogoMgr::backtoPassword(const std::string& name) {
    askLoginServer({{"id", "recoveryPwd"}, {"uName", name}}, &LogoMgr::onBacktoPwd);
}

void LogoMgr::sendGetCode(const std::string& name) {
    askLoginServer({{"id", "getCode"}, {"uName", name}}, &LogoMgr::sendGetCodeCB);
}

void LogoMgr::askLoginServer(ParamMap params, ReplyHandler handler) {
    const auto onReply = [this, handler](bool ok, const Json::Value& reply) {
        if (ok) (this->*handler)(reply);
    };
    net::HttpProxy::instance()->sendRequest(net::REQUEST_LOGIN_SERVER, this, onReply, std::move(params));
}

void LogoMgr::takeSession(const Json::Value& reply) {
    // All is checked before anything is taken, so that a bad reply leaves the account as it was.
    const Json::Value& uid = net::need(reply, "uid", net::Kind::Text);
    const Json::Value& sid = net::need(reply, "sid", net::Kind::WholeNumber);
    ServerList::checkServers(reply);
    m_uid = uid.asString();
    m_sessionId = std::to_string(json::asInt(sid));
    m_serverList.initServerList(reply);
}

bool LogoMgr::acceptLogin(const Json::Value& reply) {
    takeSession(reply);
    if (m_loginMode == LOGIN_CHOOSE_SERVER) {
        saveAccount();
        fire(GBE_LOGIN_RESULT, true);
        return false;
    }
    // An automatic login goes by the stored name and password, but by the server's account id.
    std::string uidFromServer = std::move(m_uid);
    readAccount();
    m_uid = std::move(uidFromServer);
    m_serverList.currentId = m_serverList.preferredId();
    return true;
}

void LogoMgr::onLoginAccount(const Json::Value& reply) {
    if (showAccountError(reply, ACCOUNT_LOGIN_DENIED) || !acceptLogin(reply)) return;
    saveAccount();
    serverLogin();
}

void LogoMgr::kestroLoginCallback(const Json::Value& reply) {
    if (showAccountError(reply, ACCOUNT_LOGIN_DENIED)) return;
    m_platformLoggedIn = true;
    if (acceptLogin(reply)) fire(GBE_PLATFORM_LOGIN);
}

void LogoMgr::onLoginRegist(const Json::Value& reply) {
    if (showAccountError(reply, ACCOUNT_BAD_PASSWORD)) return;
    takeSession(reply);
    saveAccount();
    fire(GBE_REGISTER_SUCCESS);
    fire(GBE_PASSWORD_CHANGED);
}

void LogoMgr::onLoginChange(const Json::Value& reply) {
    if (showAccountError(reply, ACCOUNT_BAD_PASSWORD)) return;
    takeSession(reply);
    saveAccount();
    fire(GBE_ACCOUNT_SWITCHED);
}

void LogoMgr::onRegist(const Json::Value& reply) {
    if (showAccountError(reply, ACCOUNT_BAD_PASSWORD)) return;
    saveAccount();
    const int type = json::asInt(reply, "type");
    if (type == REGIST_BIND_GUEST) fire(GBE_ACCOUNT_BOUND);
    if (type == REGIST_NEW_ACCOUNT) accountLogin(m_userName, m_password, true);
}

void LogoMgr::onRevisePW(const Json::Value& reply) {
    if (!showAccountError(reply, ACCOUNT_WRONG_CREDENTIALS))
        accountLogin(m_pendingName, m_pendingPassword, true);
}

void LogoMgr::onBacktoPwd(const Json::Value& reply) {
    if (json::asInt(reply, "accState") == ACCOUNT_WRONG_CREDENTIALS) return gui::showTipID("login18");
    fire(GBE_PASSWORD_RECOVERY_RESULT);
}

void LogoMgr::sendGetCodeCB(const Json::Value& reply) {
    if (json::asInt(reply, "checkCodeFail") == 1) return gui::showTipID("login35");
    gui::showTipID("login34");
    fire(GBE_CODE_SENT);
}

void LogoMgr::serverLogin() {
    const Server* current = addressCurrentServer();
    if (!current) return;

    const int state = current->server.queryInt("state");
    if (state == SERVER_CLOSED || state == SERVER_FULL) {
        gui::showMessageBoxID(state == SERVER_CLOSED ? "login23" : "login24",
                              AlertHandler(this, &LogoMgr::onConfirm), MT_YESNO);
        return;
    }
    sendGameLogin({{"type", std::to_string(LOGIN_EXISTING_ROLE)}});
}

void LogoMgr::newRoleLogin(int imgID, const std::string& roleName) {
    if (!addressCurrentServer()) return;
    m_newRole = true;
    sendGameLogin(
        {{"type", std::to_string(LOGIN_NEW_ROLE)}, {"imgID", std::to_string(imgID)}, {"rName", roleName}});
}

const Server* LogoMgr::addressCurrentServer() {
    const Server* current = m_serverList.getCurrentServer();
    if (current) net::HttpProxy::GAMESERVER_URL = current->SERVER_URL();
    return current;
}

void LogoMgr::sendGameLogin(ParamMap params) {
    params.insert({{"id", "login"}, {"sessionID", m_sessionId}, {"uid", m_uid}});
    net::HttpProxy::instance()->sendRequest(net::REQUEST_GAME_SERVER, this, &LogoMgr::onserverLogin,
                                            std::move(params));
}

void LogoMgr::onserverLogin(bool ok, Json::Value& reply) {
    if (!ok) return;
    switch (json::asInt(reply, "roleState")) {
        case ROLE_LOGGED_IN:
            net::need(reply, "rid", net::Kind::Text);
            checkLoginValues(reply);
            net::HttpProxy::instance()->setUser(reply["rid"].asString(), m_sessionId);
            if (m_newRole) Keltra::instance()->changeStatus(GBS_STORY);
            m_newRole = false;
            try {
                Keltra::instance()->onLoginSuccess(reply);
            } catch (const net::BadReply&) {
                // Nobody is logged in after all.
                net::HttpProxy::instance()->setUser("", "");
                throw;
            }
            break;
        case ROLE_MISSING: Keltra::instance()->changeStatus(GBS_ROLE); break;
        case ROLE_REFUSED: gui::showTipID("login17"); break;
        default: break;
    }
}

void LogoMgr::onConfirm(MBCLICK_TYPE button) {
    if (button == MBCLICK_YES) Keltra::instance()->changeStatus(GBS_SERVER_LIST);
}

void LogoMgr::checkBind() {
    net::HttpProxy::instance()->sendUserRequest(nullptr, {{"id", "checkBind"}});
}

void LogoMgr::readAccount() {
    const auto& store = engine::KeyValueStore::instance();
    m_uid = store.getString(kUidKey);
    m_userName = store.getString(kNameKey);
    m_password = unsealPassword(store.getString(kPasswordKey));
}

LogoMgr::AccLoginType LogoMgr::getAccLoginType() {
    readAccount();
    if (!m_userName.empty() && !m_password.empty()) return ACC_NAMED;
    return m_uid.empty() ? ACC_NEW_GUEST : ACC_KNOWN_GUEST;
}

void LogoMgr::saveAccount(const std::string& uid, const std::string& name, const std::string& password) {
    auto& store = engine::KeyValueStore::instance();
    store.setString(kUidKey, uid);
    store.setString(kNameKey, name);
    store.setString(kPasswordKey, sealPassword(password));
    store.flush();
}

bool LogoMgr::isOwnActor(int serverId) const {
    const Server* server = m_serverList.getServer(serverId);
    return server && server->hasRole();
}
