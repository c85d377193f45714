// All that a rule works with while it handles one request. The request is one transaction: what the rule
// changes in any role is saved when it returns, and dropped when it refuses (see Refusal.h) or throws.
#pragma once

#include <json/value.h>

#include <cstdint>

#include "protocol/Codes.h"
#include "server/Params.h"
#include "server/Random.h"
#include "server/Realm.h"
#include "server/Refusal.h"
#include "server/Tables.h"

namespace server {

class Command {
public:
    Command(Params params, Realm& realm, Role& role, const Tables& tables, Random& random, std::int64_t now)
        : m_params(std::move(params)),
          m_realm(realm),
          m_role(role),
          m_tables(tables),
          m_random(random),
          m_now(now) {}

    const Params& params() const { return m_params; }

    /// The role that sent the request, and its document.
    Role& role() { return m_role; }
    Json::Value& state() { return m_role.state; }

    /// The other roles of this game server, and the documents that they share.
    Realm& realm() { return m_realm; }

    const Tables& tables() const { return m_tables; }
    Random& random() { return m_random; }

    /// Whether "setWallet", the client's test top-up, may change wallets on this server.
    bool walletTopUpsAllowed() const { return m_walletTopUps; }
    void allowWalletTopUps(bool allowed) { m_walletTopUps = allowed; }

    /// Whether a new role on the first server plays the tutorial from its first step.
    bool guidesFirstSteps() const { return m_guidedFirstSteps; }
    void guideFirstSteps(bool guided) { m_guidedFirstSteps = guided; }

    /// The time of the request since the epoch; it stands still while the command runs.
    std::int64_t nowMs() const { return m_now; }
    std::int64_t nowSeconds() const { return m_now / 1000; }

    /// The reply's members. "ackMsgFlag" and "svrEvtLst" are added afterwards.
    Json::Value& reply() { return m_reply; }

    /// Adds an element with these members to the "svrEvtLst" of this reply.
    void push(SVREVT_TYPE type, Json::Value members = {}) { pushTo(m_role, type, std::move(members)); }

    /// Adds an element with one member that the client handles by its name, such as "itemList".
    void push(const std::string& member, Json::Value value);

    /// Like `push`, for the next reply that `role` gets. Seeded characters get none.
    static void pushTo(Role& role, SVREVT_TYPE type, Json::Value members = {});
    /// Like `pushTo`, for an event that another player's command leaves: only the latest of those wait for a
    /// role who is away, whose record they would otherwise grow without end.
    static void leaveFor(Role& role, SVREVT_TYPE type, Json::Value members);

    /// The same request seen from another role, so that the rules of one can be applied to the other.
    /// Its reply goes nowhere.
    Command as(Role& other) const {
        Command seen{m_params, m_realm, other, m_tables, m_random, m_now};
        seen.m_walletTopUps = m_walletTopUps;
        seen.m_guidedFirstSteps = m_guidedFirstSteps;
        return seen;
    }

    /// Completes the reply with its code and the events that wait for the role.
    Json::Value finish();

private:
    Params m_params;
    Realm& m_realm;
    Role& m_role;
    const Tables& m_tables;
    Random& m_random;
    std::int64_t m_now;
    bool m_walletTopUps = false;
    bool m_guidedFirstSteps = false;
    Json::Value m_reply{Json::objectValue};
};

}  // namespace server
