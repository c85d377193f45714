// The tutorial's way of handing something over: it appears in a burst of light and flies to where it is kept.
#pragma once

#include "tarsex/tarsex_gui/common/PictureSource.h"
#include "tarsex/tarsex_gui/forms/Form.h"

/// It closes by itself. The animation "lighting" must be loaded.
class NewbieAnimateForm1 : public gui::Form {
public:
    enum eAnimateType { FLY_TO_POINT = 0, CLOSE_IN_PLACE = 1 };

    /// `target` is a point of the window.
    NewbieAnimateForm1(gui::Root* root, gui::PictureSource picture, engine::Vec2 target, eAnimateType type);

    bool init() override;

private:
    void onActionEnd();
    void onMoveActionEnd() { dispose(); }

    gui::PictureSource m_picture;
    engine::Vec2 m_target;
    eAnimateType m_type;
    gui::Widget* m_light = nullptr;
};
