// The card of a treasure piece: its name, its set's stars, name and area, and its description once the piece
// is known.
#pragma once

#include <array>
#include <string>

#include "tarsex/tarsex_gui/common/Widget.h"

class FontText;

namespace gui {
class Image;
}

class InformationItm : public gui::Widget {
public:
    static constexpr int kStars = 5;

    using Widget::Widget;

    bool init() override;
    void setItem(const std::string& treasureId);

private:
    FontText* addLine(const std::string& captionKey, float y);

    FontText* m_nameText = nullptr;
    std::array<gui::Image*, kStars> m_stars{};
    FontText* m_setText = nullptr;
    FontText* m_areaText = nullptr;
    FontText* m_detailText = nullptr;
};
