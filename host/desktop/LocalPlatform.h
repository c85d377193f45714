// Stands in for the distribution platform, which a desktop does not have: one local account, and payments
// that the local server credits at once.
#pragma once

#include <string>

#include "Classes/platform/Platform.h"
#include "engine/base/Trackable.h"

namespace server {
class LocalServer;
}

class LocalPlatform : public Platform, public engine::Trackable {
public:
    /// What proves the account to the server, kept in the profile.
    struct Token {
        std::string value;          ///< Empty when there is none that can be used.
        std::string file;           ///< Where it is kept.
        std::string damagedFile{};  ///< Where a damaged token was put aside, if one was.
    };

    /// Installs itself. Its token is made at the first start in a profile and kept there. A token that is
    /// missing later, or damaged, is not replaced: signing in then tells the player what is wrong.
    explicit LocalPlatform(std::string account);

    const std::string& account() const { return m_account; }
    const std::string& token() const { return m_token.value; }
    const Token& keptToken() const { return m_token; }

    /// There is nothing to ask, so the answer comes with the next frame.
    void openLoginDialog() override;
    void openMemberCenter() override;
    void pay(float amount, const std::string& text) override;
    void logout() override;

    /// Hands the account to the game, as the dialog does when the player has signed in.
    void signIn() const;

    /// Payments are credited to the roles of this server. Without one there is nobody to pay.
    void takePaymentsFor(server::LocalServer* server) { m_server = server; }

private:
    static Token readToken();

    std::string m_account;
    Token m_token;
    server::LocalServer* m_server = nullptr;
};
