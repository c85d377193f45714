// One entry of the announcement board.
#pragma once

#include "Classes/JsonWraper.h"
#include "Classes/entity/Entity.h"

class Announcement : public JsonWraper<Entity> {
public:
    using JsonWraper::JsonWraper;
};
