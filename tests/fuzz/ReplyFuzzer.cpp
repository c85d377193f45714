// Answers the requests of a logged-in game with replies of any shape. Assertions about missing members are
// the expected outcome; a crash, an escaping exception or a sanitizer report is a finding.
//
// Random bytes are hardly ever JSON, so the input instead chooses the members and values of a reply. The game
// is not instrumented for coverage; the search is guided by the events that it fires and the places that it
// logs from.
#include <array>
#include <cstdint>

#include "Classes/GBEvent.h"
#include "Classes/network/HttpProxy.h"
#include "Classes/network/RequestQueue.h"
#include "tarsex/tarsex_utils/Log.h"
#include "tools/drive/Driver.h"

namespace {

/// libFuzzer reads this section like coverage counters, and with accesses that the sanitizer must not watch.
[[gnu::section("__libfuzzer_extra_counters"), gnu::used, gnu::aligned(64)]] std::uint8_t features[4096];

constexpr int kLastEventId = 255;
constexpr int kDeepest = 4;
/// A fresh game now and then keeps a finding close to the inputs that caused it.
constexpr int kRepliesPerLaunch = 500;

constexpr std::array kPushedKeys{
    "eType",  "newShip",  "itemList",  "robList",  "treasureSet",    "tsBean",   "shipList", "updateShipList",
    "pos",    "vipLevel", "liveClear", "liveList", "score",          "giftList", "worldLst", "friendMaxCount",
    "ancmts", "bean",     "task",      "taskList", "cumulatePayBean"};
constexpr std::array kInnerKeys{"ackMsgFlag", "svrEvtLst", "id",     "resID",    "itemID", "type",
                                "count",      "pos",       "level",  "exp",      "name",   "coin",
                                "money",      "food",      "liveID", "sentence", "taskID", "state",
                                "shipID",     "vipLevel",  "sysTime"};
constexpr std::array kTexts{"", "1", "101", "x", "*tag1*", "%s%n", "\xFF\xE6"};

class ReplyBuilder {
public:
    explicit ReplyBuilder(std::span<const std::uint8_t> choices) : m_choices(choices) {}

    Json::Value reply() {
        if (choose(16) == 15) return value(0);
        Json::Value reply = object(kInnerKeys, kDeepest - 1);
        Json::Value& events = reply["svrEvtLst"] = Json::arrayValue;
        while (!m_choices.empty()) {
            Json::Value& event = events.append(Json::objectValue);
            event = object(kPushedKeys, 1);
            if (choose(2) == 1) event["eType"] = choose(20);
        }
        return reply;
    }

private:
    int choose(std::size_t count) {
        if (m_choices.empty()) return 0;
        const std::uint8_t byte = m_choices.front();
        m_choices = m_choices.subspan(1);
        return static_cast<int>(byte % count);
    }

    Json::Value object(std::span<const char* const> keys, int depth) {
        Json::Value members(Json::objectValue);
        for (int left = choose(5); left > 0; --left) {
            const char* key = keys[choose(keys.size())];
            members[key] = value(depth);
        }
        return members;
    }

    Json::Value array(int depth) {
        Json::Value elements(Json::arrayValue);
        for (int left = choose(4); left > 0; --left) elements.append(value(depth));
        return elements;
    }

    Json::Value value(int depth) {
        switch (choose(depth < kDeepest ? 12 : 8)) {
            case 0: return {};
            case 1: return true;
            case 2: return -choose(256);
            case 3: return choose(2) == 0 ? 1e30 : 0.5;
            case 4: return Json::Int64{1} << choose(63);
            case 5: return kTexts[choose(kTexts.size())];
            case 6:
            case 7: return choose(256);
            case 8:
            case 9: return array(depth + 1);
            default: return object(kInnerKeys, depth + 1);
        }
    }

    std::span<const std::uint8_t> m_choices;
};

class FuzzedGame : public BaseObject {
public:
    FuzzedGame() : m_driver({.onProblem = [](const std::string&) {}}) {
        m_driver.login(drive::As::Veteran);
        m_formerObserver = Log::setObserver([](const Log::Entry& entry) {
            note(std::hash<std::string_view>()(entry.where.file_name()) + entry.where.line());
        });
        for (int id = 0; id <= kLastEventId; ++id) listen(static_cast<GBEVENT_ID>(id), [id] { note(id); });
    }

    ~FuzzedGame() override { Log::setObserver(m_formerObserver); }

    void receive(Json::Value reply) {
        m_driver.tamper({.command = "fuzz", .reply = std::move(reply)});
        net::HttpProxy::instance()->sendUserRequest(nullptr, {{"id", "fuzz"}});
        m_driver.step();
        net::HttpProxy::closeDialogs();
    }

private:
    static void note(std::size_t feature) { ++features[feature % std::size(features)]; }

    drive::Driver m_driver;
    Log::Observer m_formerObserver;
};

std::unique_ptr<FuzzedGame> game;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static int replies = 0;
    if (replies % kRepliesPerLaunch == 0) {
        game.reset();
        game = std::make_unique<FuzzedGame>();
    }
    game->receive(ReplyBuilder({data, size}).reply());
    // Registered once the engine's own statics exist, so that the game is shut down before they are.
    if (replies++ == 0) std::atexit([] { game.reset(); });
    return 0;
}
