/*
 * Joins amounts and names with words from the text table, and finds a reward's name in the item
 * table by its "resID".
 */
#include "Classes/entity/RewardText.h"

#include "Classes/res_mgr/ConfigDataCenter.h"
#include "Classes/res_mgr/Text.h"

std::string coinText(int amount) {
    return std::to_string(amount) + Text::getText("item89");
}

std::string goldText(int amount) {
    return std::to_string(amount) + Text::getText("item88");
}

std::string prestigeText(int amount) {
    return std::to_string(amount) + Text::getText("item225");
}

// A blank and a small x stand between the two: "Rum" and 3 give "Rum x3".
std::string countedText(const std::string& name, int count) {
    return name + " x" + std::to_string(count);
}

std::string rewardName(const Json::Value& reward) {
    return json::asString(ConfigDataCenter::instance()->item(), json::asString(reward, "resID"), "name");
}

std::string rewardText(const Json::Value& reward) {
    return countedText(rewardName(reward), json::asInt(reward, "count"));
}
