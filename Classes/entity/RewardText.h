// The wording of rewards in tips.
#pragma once

#include <json/forwards.h>

#include <string>

std::string coinText(int amount);
std::string goldText(int amount);
std::string prestigeText(int amount);
/// "RumX3".
std::string countedText(const std::string& name, int count);

/// The item table's name for an element of a reward list ("resID", "count").
std::string rewardName(const Json::Value& reward);
/// That name with the count.
std::string rewardText(const Json::Value& reward);
