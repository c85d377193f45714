// One tab of the bottom bar of a ship's setup pages: grey and lowered, or white and raised while it is the
// current one.
#pragma once

#include "tarsex/tarsex_gui/controls/Image.h"

class HipItem : public gui::Image {
public:
    using Image::Image;

    bool init() override;
    bool isSelected() const { return m_selected; }
    /// Raises or lowers the tab, tinting it.
    void setSelected(bool selected);

private:
    bool m_selected = false;
};
