// Plays the animation of a sea event once over the voyage, calls back and closes.
#pragma once

#include "tarsex/tarsex_gui/forms/DialogBase.h"

class SailAnimaForm : public DialogBase {
public:
    static constexpr char kEventAnimations[] = "datas/picture/cartoon/event/event.xml";

    /// The animation's length is multiplied by `factor`.
    SailAnimaForm(gui::Root* root, float factor, std::string animation, engine::Callback<> onEnd)
        : DialogBase(root), m_factor(factor), m_animation(std::move(animation)), m_onEnd(std::move(onEnd)) {}

    bool init() override;

private:
    void deleteSelf() { dispose(); }

    float m_factor;
    std::string m_animation;
    engine::Callback<> m_onEnd;
};
