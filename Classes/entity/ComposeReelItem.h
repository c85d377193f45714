// The recipe that composes a stunt scroll from up to three materials.
#pragma once

#include <vector>

#include "Classes/entity/GoodsItem.h"

class ComposeReelItem : public GoodsItem {
public:
    explicit ComposeReelItem(const Json::Value& json);

    /// Only the materials that are needed; the three lists are of equal length.
    std::vector<std::string> m_materialIDs;
    std::vector<std::string> m_materialNames;
    std::vector<int> m_materialCounts;
};
