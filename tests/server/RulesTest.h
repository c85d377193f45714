// A fixture for rules: a local server in memory with a seed, a clock that stands still, and one role.
#pragma once

#include <gtest/gtest.h>

#include "server/Command.h"
#include "server/LocalServer.h"

namespace server {

class RulesTest : public testing::Test {
protected:
    static constexpr int kHour = 60 * 60;

    RulesTest() : RulesTest(false) {}
    /// With `guidedFirstSteps`, a beginner starts at the tutorial's first step.
    explicit RulesTest(bool guidedFirstSteps);

    /// One of these comes first in a test.
    void playBeginner() { play(REALM_FRESH); }
    void playReadyRole() { play(REALM_READY); }

    /// Sends a command as the client would, and returns the reply.
    Json::Value send(const std::string& command, protocol::ParamMap params = {});

    /// Runs `rule` on the role as if it answered a command, and returns the reply or the refusal.
    Json::Value apply(const std::function<void(Command&)>& rule);

    /// What the role would be told at a login.
    Json::Value login();

    /// The clock starts at local noon.
    void wait(int seconds) { m_nowMs += seconds * std::int64_t{1000}; }

    const Tables& tables() const { return m_tables; }

    /// The pushed events of one type.
    static std::vector<Json::Value> events(const Json::Value& reply, SVREVT_TYPE type);

    std::int64_t m_nowMs;
    LocalServer m_server;
    std::string m_roleId;

private:
    void play(RealmId realm) { m_roleId = m_server.ensureRole(realm, "tester", "token"); }

    Tables m_tables;
};

}  // namespace server
