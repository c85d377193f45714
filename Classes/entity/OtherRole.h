// A player who holds the treasure piece that was searched for.
#pragma once

#include "Classes/JsonWraper.h"
#include "Classes/entity/Entity.h"

class OtherRole : public JsonWraper<Entity> {
public:
    explicit OtherRole(const Json::Value& json) : JsonWraper(json) {}
};
