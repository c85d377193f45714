/*
 * Rolls bounties from the task table, offers them in slots and hands one out as a task. The
 * offers, the ids already done and the end of the hour are in the role's document, but the
 * accepted bounty is looked up among the role's tasks each time. The countdown changes nothing by
 * itself: new offers come when `renew` is called.
 */
#include "server/model/BountyBoard.h"

#include "server/model/Document.h"
#include "server/model/Tasks.h"

namespace server {
namespace {

constexpr int kSecondsOnOffer = 60 * 60;
constexpr int kQualityWeights[] = {45, 30, 17, 8};

enum OfferState { OFFERED = 0, ACCEPTED = 1, DONE = 2 };

bool isBounty(const Json::Value& task) {
    return task["type"].asInt() == TASK_BOUNTY;
}

}  // namespace

int BountyBoard::secondsLeft() const {
    return secondsUntil(m_command, m_state["ends"].asInt64());
}

void BountyBoard::renew() {
    const std::optional<std::string> kept = accepted();
    Json::Value& offers = m_state["offers"];
    for (int slot = 0; slot < kSlots; ++slot) {
        // `roll` sees all the slots as they stand, including this one's old id and those just
        // rolled. So a slot never gets its old bounty again, and no two slots get the same.
        if (offers[slot].asString() != kept) offers[slot] = roll(offers);
    }
    m_state["done"].clear();
    m_state["ends"] = m_command.nowSeconds() + kSecondsOnOffer;
}

std::string BountyBoard::roll(const Json::Value& taken) const {
    const Json::Value& table = m_command.tables().table("task");
    std::vector<std::string> ids;
    std::vector<int> weights;
    for (const std::string& id : table.getMemberNames()) {
        if (!isBounty(table[id]) || contains(taken, id)) continue;
        ids.push_back(id);
        // The level indexes the weights, so a bounty's level must be 0 to 3. Both lists grow
        // together, which lets the index drawn from the weights pick the id.
        weights.push_back(kQualityWeights[table[id]["level"].asInt()]);
    }
    return ids[m_command.random().weighted(weights)];
}

std::optional<std::string> BountyBoard::accepted() const {
    for (const std::string& id : Tasks(m_command).held()) {
        if (isBounty(m_command.tables().record("task", id))) return id;
    }
    return std::nullopt;
}

std::string BountyBoard::accept(int slot) {
    const std::string id = m_state["offers"][slot].asString();
    // A slot that was never filled reads as an empty id and is refused here.
    require(!id.empty() && !contains(m_state["done"], id), "this bounty is not on offer");
    require(!accepted(), "one bounty at a time");
    Tasks(m_command).give(id);
    return id;
}

Json::Value BountyBoard::toJson() const {
    const std::optional<std::string> running = accepted();
    Json::Value list(Json::arrayValue);
    for (const Json::Value& id : m_state["offers"]) {
        OfferState state = contains(m_state["done"], id) ? DONE : OFFERED;
        // Being among the tasks outranks being done, so this comes second.
        if (id.asString() == running) state = ACCEPTED;
        list.append(object({{"num", std::to_string(list.size())}, {"resID", id}, {"state", state}}));
    }
    return list;
}

}  // namespace server
