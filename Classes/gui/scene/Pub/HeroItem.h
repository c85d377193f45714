// One hero of the heroes list: the head and name in a frame that can be selected, and under it a button that
// tells whether the hero is aboard and brings one back from the bench.
#pragma once

#include <string>

#include "tarsex/tarsex_gui/common/Widget.h"

class FontText;

namespace engine {
class ParticleSystem;
}

namespace gui {
class Button;
class Image;
}  // namespace gui

class HeroItem : public gui::Widget {
public:
    static constexpr engine::Size kSize{160, 214};

    using Widget::Widget;

    bool init() override;

    /// Shows the hero of that key of player.json.
    void setItem(const std::string& resID);
    void setClick(bool click);
    /// A hero just recruited shines until its item is first selected.
    void runNewHeroAction();

    gui::Button* frameBtn = nullptr;
    gui::Image* headImage = nullptr;
    gui::Button* stateBtn = nullptr;
    FontText* nameText = nullptr;
    engine::Watch<engine::ParticleSystem> newHeroParticle;
    std::string resID;
    bool selected = false;

private:
    void dropParticle();
};
