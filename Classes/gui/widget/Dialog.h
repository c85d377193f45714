// A speech bubble with one line of text.
#pragma once

#include "tarsex/tarsex_gui/controls/Image.h"

namespace gui {

class Dialog : public Image {
public:
    Dialog(Root* root, std::string text);

    bool init() override;

private:
    std::string m_text;
};

}  // namespace gui
