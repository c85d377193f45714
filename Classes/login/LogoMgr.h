// The game state of the start screen, and the keeper of the account: it carries out every exchange with the
// login server and the login to a game server. Screens learn the results from the bus and from state changes.
#pragma once

#include <string>

#include "Classes/login/ServerList.h"
#include "Classes/status/BaseStatus.h"
#include "protocol/Query.h"
#include "tarsex/tarsex_gui/common/AlertHandler.h"
#include "tarsex/tarsex_utils/Singleton.h"

class LogoMgr : public vek::Singleton<LogoMgr, BaseStatus> {
public:
    enum LoginMode {
        LOGIN_AUTOMATIC = 0,      ///< A login goes on to the last or the recommended server.
        LOGIN_CHOOSE_SERVER = 3,  ///< A login ends with GBE_LOGIN_RESULT, and the player picks a server.
    };

    /// What the stored account allows.
    enum AccLoginType { ACC_NEW_GUEST = 1, ACC_KNOWN_GUEST = 2, ACC_NAMED = 3 };

    LogoMgr() : Singleton(GBS_LOGO) {}

    /// Logs in with the stored name and password, or else as a guest.
    void playLogin();
    void guestLogin();
    /// `followUp` marks the login after a registration or a password change, which ends with
    /// GBE_REGISTER_SUCCESS and GBE_PASSWORD_CHANGED.
    void accountLogin(const std::string& name, const std::string& password, bool followUp = false);
    /// Logs in with the platform's account. Without an account or token it sends the previous ones again.
    void kestroLogin(const std::string& account, const std::string& displayName, const std::string& token);
    /// Switches to another account: GBE_ACCOUNT_SWITCHED.
    void changeLogin(const std::string& name, const std::string& password);

    /// `mode` is `protocol::REGIST_NEW_ACCOUNT`, which then logs in, or `REGIST_BIND_GUEST`:
    /// GBE_ACCOUNT_BOUND.
    void regist(const std::string& name, const std::string& password, int mode);
    void revisePW(const std::string& name, const std::string& oldPassword, const std::string& newPassword);
    /// GBE_PASSWORD_RECOVERY_RESULT.
    void backtoPassword(const std::string& name);
    /// GBE_CODE_SENT.
    void sendGetCode(const std::string& name);

    /// Enters the list's current server, or role creation when the account has no role there.
    /// Nothing is sent while the list has no current server.
    void serverLogin();
    /// Creates a role on the current server and enters the opening story.
    void newRoleLogin(int imgID, const std::string& roleName);
    void checkBind();

    void readAccount();
    /// Reads the stored account as well.
    AccLoginType getAccLoginType();
    void saveAccount(const std::string& uid, const std::string& name, const std::string& password);

    ServerList* getServerList() { return &m_serverList; }
    /// Whether the account has a role on that server.
    bool isOwnActor(int serverId) const;

    const std::string& getUid() const { return m_uid; }
    const std::string& getUserName() const { return m_userName; }
    const std::string& getPassword() const { return m_password; }

    LoginMode getLoginMode() const { return m_loginMode; }
    void setLoginMode(LoginMode mode) { m_loginMode = mode; }

    bool isPlatformStarted() const { return m_platformStarted; }
    bool isPlatformLoggedIn() const { return m_platformLoggedIn; }
    const std::string& getPlatformDisplayName() const { return m_platformDisplayName; }
    /// After a lost session: the start screen asks the platform for a login again.
    void forgetPlatformLogin() { m_platformStarted = m_platformLoggedIn = false; }

    /// The answer to "choose another server?".
    void onConfirm(MBCLICK_TYPE button);

private:
    /// Called only for a reply that the server accepted.
    using ReplyHandler = void (LogoMgr::*)(const Json::Value& reply);

    void askLoginServer(protocol::ParamMap params, ReplyHandler handler);
    void sendPasswordLogin(const std::string& name, const std::string& password, ReplyHandler handler);
    const Server* addressCurrentServer();
    void sendGameLogin(protocol::ParamMap params);

    void onLoginAccount(const Json::Value& reply);
    void kestroLoginCallback(const Json::Value& reply);
    void onLoginRegist(const Json::Value& reply);
    void onLoginChange(const Json::Value& reply);
    void onRegist(const Json::Value& reply);
    void onRevisePW(const Json::Value& reply);
    void onBacktoPwd(const Json::Value& reply);
    void sendGetCodeCB(const Json::Value& reply);
    void onserverLogin(bool ok, Json::Value& reply);

    void takeSession(const Json::Value& reply);
    /// Returns whether the login goes on by itself; otherwise the player now picks a server.
    bool acceptLogin(const Json::Value& reply);
    void saveAccount() { saveAccount(m_uid, m_userName, m_password); }

    bool m_newRole = false;
    std::string m_uid;
    std::string m_userName;
    std::string m_password;
    std::string m_pendingName;
    std::string m_pendingPassword;
    std::string m_sessionId;
    ServerList m_serverList;
    LoginMode m_loginMode = LOGIN_AUTOMATIC;
    bool m_platformStarted = false;
    bool m_platformLoggedIn = false;
    std::string m_platformAccount;
    std::string m_platformToken;
    std::string m_platformDisplayName;
};
