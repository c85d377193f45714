// The recipe that forges a piece of equipment into a better one.
#pragma once

#include "Classes/entity/RecipeItem.h"

class ForgeReelItem : public RecipeItem {
public:
    using RecipeItem::RecipeItem;
};
