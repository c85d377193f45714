// A speech bubble with one line of text.
#pragma once

#include "tarsex/tarsex_gui/controls/Image.h"

namespace gui {

class Dialog : public Image {
public:
    Dialog(Root* root, std::string text);

    bool init() override;
    /// With its tail on top, pointing up.
    void setTurnedOver(bool turned);

private:
    std::string m_text;
    Widget* m_words = nullptr;
};

}  // namespace gui
