// A frame of four corners, four edges and a centre, whose borders keep their width at any size.
#pragma once

#include "tarsex/tarsex_gui/controls/SpliceImage.h"

namespace gui {

class SpliceImageWith9 : public SpliceImage {
public:
    using SpliceImage::SpliceImage;

    void update() override;
};

}  // namespace gui
