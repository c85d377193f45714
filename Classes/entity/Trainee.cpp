/*
 * Keeps a training countdown and its record in step: times taken from a reply or corrected by
 * catchUpSince go through setLeaveTime, which writes both. The ticks of getLeaveTime change the
 * member alone, so "lastTime" keeps the value last set.
 */
#include "Classes/entity/Trainee.h"

#include <algorithm>

#include "Classes/entity/Kitbag.h"
#include "Classes/entity/Player.h"
#include "engine/base/Clock.h"
#include "tarsex/serializers/JsonAccess.h"

void Trainee::setLeaveTime(int seconds) {
    json::edit(m_record.m_json, "lastTime") = seconds;
    m_leaveTime = seconds;
    m_counted = false;
}

int Trainee::trainingType(float effect) {
    // Exact comparison works because the table's whole numbers are exact as floats: 30 gives 2. An
    // unlisted value gives 0, just as 10 does.
    const auto found = std::ranges::find(kEffects, effect);
    return found == kEffects.end() ? 0 : static_cast<int>(found - kEffects.begin());
}

void Trainee::catchUpSince(std::time_t moment) {
    const std::time_t elapsed = engine::Clock::wallSeconds() - moment;
    // With 500 seconds left and 120 passed this stores 380; after 700 it stores 0.
    setLeaveTime(static_cast<int>(std::max<std::time_t>(m_leaveTime - elapsed, 0)));
}

bool Trainee::applyTrainingReply(const Json::Value& reply, const char* idKey) {
    if (json::asInt(reply, "succ") == 0) {
        setLeaveTime(json::asInt(reply, "lTime"));
        return false;
    }
    m_record.mergeValue(reply);
    if (json::has(reply, idKey)) m_record.m_json[idKey] = json::asString(reply, idKey);
    setLeaveTime(json::asInt(reply, "lastTime"));
    if (json::has(reply, "useGoods")) thePlayer().m_kitbag->consumeGoodsItems(json::at(reply, "useGoods"));
    return true;
}
