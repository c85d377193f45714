// Materials, props, boxes and scrolls.
#pragma once

#include "Classes/entity/CountableItem.h"

class GoodsItem : public CountableItem {
public:
    using CountableItem::CountableItem;

    /// The name of a stunt scroll's quality; empty for all other goods.
    std::string getItemQualityStr() const;

protected:
    /// Reels and souls may come with only one of "resID" and "itemID", which are the same for them.
    void completeIDs();
};
