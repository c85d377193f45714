// How a board with a title and a close button is placed and moved. WoodForm and ChainWoodForm do this by
// themselves; a form that builds its own board calls it.
#pragma once

#include "tarsex/tarsex_gui/controls/Button.h"
#include "tarsex/tarsex_gui/controls/Image.h"

/// The close button of a board, in its top right corner.
inline constexpr char kClosePicture[] = "all_guanbianniu.png";

struct FrameParts {
    gui::Widget* board = nullptr;
    gui::Image* titleImg = nullptr;
    gui::Button* exitBtn = nullptr;
};

/// Distances from the board's edges.
struct FrameMargins {
    float titleLeft;
    float titleTop;
    float exitRight;
};

inline constexpr FrameMargins kWoodMargins{42, 12, 40};
inline constexpr FrameMargins kChainMargins{30, 16, 30};

/// Puts the title into the board's top left corner and the close button into its top right one.
void placeFrameCorners(const FrameParts& frame, const FrameMargins& margins);

/// Scales the board to fit the window and puts it just above the window, ready to slide in.
void hangFromTop(gui::Widget* board);
/// Moves a hanging board down by its height and `extra` design units, in 0.3 s.
void slideDown(gui::Widget* board, engine::Callback<> onArrived, float extra = 0);
/// Moves it up by its height.
void slideUp(gui::Widget* board, engine::Callback<> onGone, float seconds = 0.1f);

/// Lines widgets up to the right of a frame's title:
///
///     TitleRow row(*this);    // in an adapter whose parts derive from FrameParts
///     row.append(label, 20);
///     row.append(countBox, 10);
class TitleRow {
public:
    /// `left` is the title's distance from the board's left edge, and `top` the row's from the top edge.
    explicit TitleRow(const FrameParts& frame, float left = kWoodMargins.titleLeft, float top = 14);

    /// Places a centre-anchored widget `gap` after the one before it.
    void append(engine::Node* widget, float gap);

    /// Where the row ends so far, and the height of its centre line.
    float x() const { return m_end.x; }
    float y() const { return m_end.y; }

private:
    engine::Vec2 m_end;
};
