#include "Classes/gui/Screen.h"
#include "Classes/gui/scene/MissionZone/battle/RewardForm.h"

RewardForm* UIFactory::showRewardForm(const Json::Value& reply) {
    return openForm<RewardForm>(reply);
}
