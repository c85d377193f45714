/*
 * Takes its width from the bottom piece and its height from the given length, then stacks links
 * upwards from that piece.
 */
#include "Classes/gui/widget/Chain.h"

#include "tarsex/tarsex_gui/Build.h"

namespace gui {

bool Chain::init() {
    Image* bottom = addImage(this, "all_di0_xialian.png");
    setContentSize({bottom->getWidth(), m_length});
    place(bottom, at(this, 0.5f, 0).anchor(kBottom));

    engine::SpriteFrame* link = utils::getPicture("all_di0_shanglian.png");
    const float linkHeight = std::max(link->getOriginalSize().height, 1.0f);
    // With length 200, bottom 40 and links of 30, 160 / 30 gives 5, so links 0 to 5 reach 220: the
    // last may overshoot, but no gap is left at the top.
    const int lastLink = static_cast<int>((m_length - bottom->getHeight()) / linkHeight);
    for (int i = 0; i <= lastLink; ++i) {
        add<Image>(this, at(getWidth() / 2, bottom->getHeight() + i * linkHeight).anchor(kBottom), link);
    }
    return true;
}

}  // namespace gui
