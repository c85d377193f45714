/*
 * The picture source serves once: init() moves it out and shows it.
 */
#include "tarsex/tarsex_gui/controls/Image.h"

namespace gui {

Image::Image(Root* root, PictureSource picture) : TapArea(root), m_picture(std::move(picture)) {}

bool Image::init() {
    return std::exchange(m_picture, {}).showOn(*this);
}

}  // namespace gui
