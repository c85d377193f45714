// A winged treasure box that flutters about in a spotlight until the player catches it.
#pragma once

#include "Classes/gui/KeepsTipsClear.h"
#include "tarsex/tarsex_gui/forms/Form.h"

class FontText;
namespace gui {
class Image;
}

class FriendBoxForm : public gui::Form, public KeepsTipsClear {
public:
    using Form::Form;
    bool init() override;

    /// The box, which a tap catches.
    const gui::Image* box() const { return m_boxImg; }

    engine::Rect tipsStandAbove() const override { return {}; }
    /// The lit circle, with the box wherever it flies, and the line below it that says what to do: the tips
    /// stand over the dimmed harbour above or below them, and so never hide the box or a label in the light.
    engine::Rect tipsStandOffRow() const override;

private:
    static engine::Node* shape(int radius);
    /// The lit circle that the box flies in, in the scene's points.
    static engine::Rect spotlight();
    void startFlying();
    void boxFly();
    void onBoxClicked();
    void afterClicked();
    void onFlyBoxCB();

    gui::Image* m_boxImg = nullptr;
    FontText* m_hint = nullptr;
    /// From the tap that catches the box to its request's end.
    bool m_catching = false;
};
