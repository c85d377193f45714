// The parts that the result forms of land and sea battles share.
#pragma once

#include "tarsex/tarsex_gui/controls/Image.h"
#include "tarsex/tarsex_gui/forms/Form.h"

/// The double frame in the middle of the screen, with a title picture astride its top edge.
struct ResultPanel {
    /// Also makes the form a click target, so that it hears the taps that none of its widgets takes.
    static ResultPanel addTo(gui::Form* form, engine::Size outerSize, engine::Size innerSize,
                             const std::string& titlePicture);

    /// Each plays once over the title.
    void sparkle() const;
    void drizzle() const;

    gui::Widget* panel = nullptr;
    gui::Widget* innerPanel = nullptr;
    gui::Image* titleImage = nullptr;
};

/// The bobbing hand and its words in the bottom right corner, beside `board`, which stands in the window's
/// middle.
void showTapToContinue(gui::Form* form, const gui::Widget& board);
