// A button that every release switches between clicked and not clicked, wherever the finger lifts.
#pragma once

#include "tarsex/tarsex_gui/common/Clickable.h"
#include "tarsex/tarsex_gui/common/PictureSource.h"

namespace gui {

class StateButton : public Clickable<Widget> {
public:
    // Places the button for the window's size.
    class Layer {
    public:
        virtual ~Layer() = default;
        virtual void layout(StateButton& button) = 0;
    };

    StateButton(Root* root, PictureSource picture);
    bool init() override { return m_picture.showOn(*this); }
    virtual void layout(Layer& layer) { layer.layout(*this); }

    // The frame and the tint of the clicked look.
    void setSelectedImage(std::string frameName) { m_sSelectedImage = std::move(frameName); }
    void setBackColor(engine::Color3 color) { m_clickedColor = color; }
    // Changes the look and not the state.
    void setClickedState(bool clicked);
    // Once switched on, the look stays clicked while the state still alternates.
    void setOnlyClickedState(bool only) { m_bOnlyClicked |= only; }

    bool onTouchBegan(engine::Touch* touch) override;
    bool onTouchEnded(engine::Touch* touch) override;

    bool m_bClicked = false;

private:
    PictureSource m_picture;
    std::string m_sSelectedImage;
    engine::Color3 m_clickedColor = kNormalTint;
    bool m_bOnlyClicked = false;
};

}  // namespace gui
