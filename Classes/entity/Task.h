// One story, branch or bounty task with its progress.
#pragma once

#include "Classes/JsonWraper.h"
#include "Classes/entity/Entity.h"

/// Keys: "resID", "state" (not 0 once the reward can be taken) and "process".
class Task : public JsonWraper<Entity> {
public:
    explicit Task(const Json::Value& json) : JsonWraper(json) {}

    int m_order = 0;  ///< Place in the display order, from the task table.
};
