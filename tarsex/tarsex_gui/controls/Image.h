// A widget that shows one sprite frame or image file.
#pragma once

#include "tarsex/tarsex_gui/common/PictureSource.h"
#include "tarsex/tarsex_gui/controls/TapArea.h"

namespace gui {

class Image : public TapArea {
public:
    Image(Root* root, PictureSource picture);

    // False when there is nothing to show.
    bool init() override;

private:
    PictureSource m_picture;
};

}  // namespace gui
