/*
 * Keeps the nine seats of the formation and answers how many teammates may stand there. The limits
 * are computed afresh on each call from the formation level table and the player's level, so
 * nothing needs updating after a level-up. Saving sends the joined text to the server, and the
 * seats change when the reply arrives.
 */
#include "Classes/entity/BattleArray.h"

#include <algorithm>

#include "Classes/GBEvent.h"
#include "Classes/entity/Command.h"
#include "Classes/entity/Player.h"
#include "Classes/entity/Records.h"
#include "Classes/entity/ReplyValues.h"
#include "Classes/res_mgr/ConfigDataCenter.h"
#include "tarsex/serializers/JsonAccess.h"
#include "tarsex/tarsex_utils/VekCString.h"

namespace {

struct FormationStep {
    int level;
    int teammates;
};

/// The rows of the formation level table, in the text order of their levels.
std::vector<FormationStep> formationSteps() {
    const Json::Value& table = ConfigDataCenter::instance()->formationLevel();
    std::vector<FormationStep> steps;
    for (const std::string& level : records::memberNames(table)) {
        steps.push_back({vek::VekCString::string2Int(level.c_str()), json::asInt(table, level, "num")});
    }
    return steps;
}

}  // namespace

// The seats are filled in the body because m_emptySeat is declared after m_seats and is not yet
// constructed while the initialiser list handles m_seats.
BattleArray::BattleArray(const Json::Value& formationList) : JsonWraper(formationList) {
    // All nine seats exist whatever the server listed, so that any of them can be written.
    m_seats.assign(kSeatCount, m_emptySeat);
    updateFormation(formationList);
}

bool BattleArray::isInFormation(const std::string& pID) const {
    return std::ranges::find(m_seats, pID) != m_seats.end();
}

int BattleArray::getAdvCount() const {
    // Counts by exclusion: with five of the nine seats at "-1", 9 - 5 gives 4 teammates.
    return static_cast<int>(std::ssize(m_seats) - std::ranges::count(m_seats, m_emptySeat));
}

int BattleArray::getAdvCurLimit() const {
    int limit = 1;
    for (const FormationStep& step : formationSteps()) {
        // Taking the maximum makes the order of the rows irrelevant. With rows of 2 teammates from
        // level 1, 3 from 10 and 4 from 20, a player at level 15 gets 3.
        if (step.level <= thePlayer().level()) limit = std::max(limit, step.teammates);
    }
    return limit;
}

int BattleArray::getCurLimitLevel() const {
    int reached = 1;
    for (const FormationStep& step : formationSteps()) {
        if (step.level <= thePlayer().level()) reached = step.level;
    }
    return reached;
}

int BattleArray::getLimitLv(int count) const {
    for (const FormationStep& step : formationSteps()) {
        if (step.teammates == count) return step.level;
    }
    return 1;
}

void BattleArray::setFormation(int seat, const std::string& pID) {
    // A seat outside the list is ignored, so a tenth entry passed on by updateFormation is
    // dropped.
    if (seat >= 0 && seat < std::ssize(m_seats)) m_seats[seat] = pID;
}

void BattleArray::updateFormation(const Json::Value& list) {
    int seat = 0;
    // A list shorter than nine leaves the remaining seats as they were.
    for (const Json::Value& pID : list) setFormation(seat++, json::asString(pID));
}

void BattleArray::setFormation(const std::string& formation) {
    sendCommand(this, &BattleArray::onSetFormationCB, "setFormation", {{"formation", formation}});
}

void BattleArray::onSetFormationCB(const Json::Value& reply) {
    updateFormation(json::at(reply, "formationList"));
    takeFightValue(reply);
    GBEvent::instance()->fire(GBE_FORMATION_SET);
}
