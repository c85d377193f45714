// A picture that grows and darkens while pressed, and clicks when the finger lifts over it.
#pragma once

#include "tarsex/tarsex_gui/common/PictureSource.h"
#include "tarsex/tarsex_gui/controls/Pressable.h"

namespace gui {

class Button : public Pressable {
public:
    // Without a disabled picture, a disabled button is drawn grey.
    Button(Root* root, PictureSource normal, engine::SpriteFrame* disabledFrame = nullptr);

    bool init() override;

    // The frame also becomes the normal picture.
    void setDisplayFrame(engine::SpriteFrame* frame) override;
    // A disabled button hides its children from touches as well.
    void setEnable(bool enable) override;

    bool onTouchBegan(engine::Touch* touch) override;
    void resume() override;

    // Pressing lays a dark copy of the picture over the button instead of tinting it and its children.
    bool m_bShadeMode = false;

private:
    void showPressed(bool pressed);
    void showShade(bool shown);

    PictureSource m_picture;
    engine::Ptr<engine::SpriteFrame> m_pNormalFrame;
    engine::Ptr<engine::SpriteFrame> m_pDisabledFrame;
    engine::Watch<Widget> m_pShade;  // made at the first press that needs it
    engine::Vec2 m_savedScale;       // zero while not pressed
};

}  // namespace gui
