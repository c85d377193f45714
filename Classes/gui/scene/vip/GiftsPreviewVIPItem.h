// A line of the gift bag preview: the item on its slot, its name in the colour of its quality, and the count.
#pragma once

#include <json/value.h>

#include "tarsex/tarsex_gui/common/Widget.h"

class FontText;

namespace gui {
class Image;
}

class GiftsPreviewVIPItem : public gui::Widget {
public:
    using Widget::Widget;

    bool init() override;
    /// An entry of "itemList": "type" 0 an item, 1 silver, 2 gold, with its "count".
    void setItem(const Json::Value& entry);

private:
    gui::Image* m_icon = nullptr;
    FontText* m_nameText = nullptr;
    FontText* m_countText = nullptr;
    Json::Value m_entry;
};
