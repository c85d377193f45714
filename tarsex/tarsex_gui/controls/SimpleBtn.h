// A button with a text or a second picture at its centre.
#pragma once

#include "tarsex/tarsex_gui/controls/Button.h"

namespace gui {

class StaticText;

class SimpleBtn : public Button {
public:
    SimpleBtn(Root* root, engine::SpriteFrame* normal, engine::SpriteFrame* topFrame);
    SimpleBtn(Root* root, engine::SpriteFrame* normal, std::string topText);

    bool init() override;

    void setToptextColor(engine::Color3 color);

private:
    StaticText* m_pTopText = nullptr;
    std::string m_sTopText;
    engine::Ptr<engine::SpriteFrame> m_pTopFrame;
};

}  // namespace gui
