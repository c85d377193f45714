/*
 * Runs commands and single rules against a server in the test's own process. The server's clock
 * reads a field of the fixture, so time passes only when a test moves it. Both ways of running act
 * on the role in `m_roleId`, which has to be created first.
 */
#include "tests/server/RulesTest.h"

#include <ctime>

#include "engine/io/Files.h"
#include "server/Rules.h"

namespace server {
namespace {

std::filesystem::path dataFolder() {
    return engine::files::fullPath("datas");
}

std::int64_t localNoonMs() {
    std::tm noon{};
    noon.tm_year = 2026 - 1900;
    // Months count from 0, so 5 is June; the -1 below lets `mktime` work out whether summer time
    // holds.
    noon.tm_mon = 5;
    noon.tm_mday = 10;
    noon.tm_hour = 12;
    noon.tm_isdst = -1;
    return std::mktime(&noon) * std::int64_t{1000};
}

}  // namespace

RulesTest::RulesTest(bool guidedFirstSteps)
    : m_nowMs(localNoonMs()),
      m_server({.dataFolder = dataFolder(),
                .clock = [this] { return m_nowMs; },
                .seed = 1,
                .onFault = [](const std::string& fault) { ADD_FAILURE() << "The server failed: " << fault; },
                .guidedFirstSteps = guidedFirstSteps}),
      m_tables(dataFolder() / "json") {}

Json::Value RulesTest::send(const std::string& command, protocol::ParamMap params) {
    params["id"] = command;
    return m_server.execute(m_roleId, params);
}

// A refusal is caught twice: the inner handler keeps its reply and throws it on, so that
// `editRole` sees the failure, and the outer one swallows what comes out only if a reply was kept.
// Other runtime errors reach the test.
Json::Value RulesTest::apply(const std::function<void(Command&)>& rule) {
    Json::Value reply;
    try {
        m_server.editRole(m_roleId, [&](Command& command) {
            try {
                runHooks(Moment::BeforeCommand, command);
                rule(command);
                reply = command.finish();
            } catch (const Refusal& refusal) {
                reply = refusal.reply;
                throw;
            }
        });
    } catch (const std::runtime_error&) {
        // `editRole` has undone the changes, and turned the refusal into this.
        if (reply.isNull()) throw;
    }
    return reply;
}

Json::Value RulesTest::login() {
    return apply([](Command& command) { runHooks(Moment::Login, command); });
}

// A reply without an event list gives an empty vector.
std::vector<Json::Value> RulesTest::events(const Json::Value& reply, SVREVT_TYPE type) {
    std::vector<Json::Value> found;
    for (const Json::Value& event : reply["svrEvtLst"]) {
        if (event["eType"] == type) found.push_back(event);
    }
    return found;
}

}  // namespace server
