// Goods whose table entry lists up to four materials: what forge reels and souls have in common.
#pragma once

#include <array>

#include "Classes/entity/GoodsItem.h"

class RecipeItem : public GoodsItem {
public:
    static constexpr int kMaterialSlots = 4;

    explicit RecipeItem(const Json::Value& json);

    /// An unused slot has an empty id and name and the count "0".
    std::array<std::string, kMaterialSlots> m_materialIDs;
    std::array<std::string, kMaterialSlots> m_materialNames;
    std::array<std::string, kMaterialSlots> m_materialCounts;
};
