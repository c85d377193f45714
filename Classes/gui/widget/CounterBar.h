// The base of the counters: a slot with a number on it and an icon on its left edge.
#pragma once

#include "tarsex/tarsex_gui/common/PictureSource.h"
#include "tarsex/tarsex_gui/common/Widget.h"

class TextImage;

namespace utils {

// The decimal number or, from nine digits up, its ten thousands followed by "W".
std::string getAbbrString(int n);

}  // namespace utils

namespace gui {

// As large as the slot. The icon is centred on the left edge, so half of it lies outside.
class CounterBar : public Widget {
public:
    bool init() override;

    // Shows the number at once, abbreviated.
    void setNum(int n);

    Widget* iconImg() const { return m_iconImg; }
    TextImage* numImg() const { return m_numImg; }

protected:
    CounterBar(Root* root, PictureSource icon);

    // Stretches a picture of any size to that of a coin.
    void fitIcon();

private:
    PictureSource m_icon;
    Widget* m_iconImg = nullptr;
    TextImage* m_numImg = nullptr;
};

}  // namespace gui
