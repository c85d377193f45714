// An image that takes the touches that land on it, and tells when one begins.
#pragma once

#include "tarsex/tarsex_gui/controls/Image.h"

class ImageEx : public gui::Image {
public:
    /// It may have no picture.
    ImageEx(gui::Root* root, gui::PictureSource picture);

    bool init() override;
    bool onTouchBegan(engine::Touch* touch) override;

    /// Fired once the image is pressed and holds the touch.
    void bindEvtTouchDown(auto* listener, auto handler) { m_evtTouchDown.bind(listener, std::move(handler)); }

private:
    vek::Event<gui::UIEventTouchArg> m_evtTouchDown{this};
};
