// The soul of a hero, spent to raise that hero's rank.
#pragma once

#include "Classes/entity/RecipeItem.h"

class SoulItem : public RecipeItem {
public:
    using RecipeItem::RecipeItem;
};
