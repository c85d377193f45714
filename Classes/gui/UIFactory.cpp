#include "Classes/gui/UIFactory.h"

#include "tarsex/tarsex_utils/Log.h"

void UIFactory::unavailable(const std::string& name) {
    Log::warning("%s is not available", name);
}

void UIFactory::showChargeForm() {
    unavailable("PutVIPForm");
}

void UIFactory::showRewardForm(const Json::Value&) {
    unavailable("RewardForm");
}

void UIFactory::showTreasureCompleteForm(const std::string&, const Json::Value&) {
    unavailable("TreasureCompleteForm");
}

void UIFactory::showNewOceanForm(const std::string&) {
    unavailable("NewFunctionForm");
}
