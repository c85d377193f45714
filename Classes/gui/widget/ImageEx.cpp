/*
 * Makes an image claim the touches offered to it, whatever the base class answers, and fires an
 * event for each.
 */
#include "Classes/gui/widget/ImageEx.h"

ImageEx::ImageEx(gui::Root* root, gui::PictureSource picture) : Image(root, std::move(picture)) {
    clickTarget = true;
}

bool ImageEx::init() {
    Image::init();
    return true;
}

bool ImageEx::onTouchBegan(engine::Touch* touch) {
    Image::onTouchBegan(touch);
    m_evtTouchDown.fire(gui::UIEventTouchArg(touch));
    return true;
}
