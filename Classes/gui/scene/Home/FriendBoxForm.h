// A winged treasure box that flutters about in a spotlight until the player catches it.
#pragma once

#include "tarsex/tarsex_gui/forms/Form.h"

namespace gui {
class Image;
}

class FriendBoxForm : public gui::Form {
public:
    using Form::Form;
    bool init() override;

    /// The box, which a tap catches.
    const gui::Image* box() const { return m_boxImg; }

private:
    static engine::Node* shape(int radius);
    void startFlying();
    void boxFly();
    void onBoxClicked();
    void afterClicked();
    void onFlyBoxCB();

    gui::Image* m_boxImg = nullptr;
    /// From the tap that catches the box to its request's end.
    bool m_catching = false;
};
