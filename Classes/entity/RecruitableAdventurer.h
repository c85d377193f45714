// A candidate that the pub offers for recruitment.
#pragma once

#include "Classes/entity/Adventurer.h"

class RecruitableAdventurer : public Adventurer {
public:
    explicit RecruitableAdventurer(const Json::Value& json) : Adventurer(json) { mergeValue(json); }
};
