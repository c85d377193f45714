// A coin or an item that a beaten foe drops. It only shows what the player has been given already.
#pragma once

#include "tarsex/tarsex_gui/controls/Image.h"

class DropIcon : public gui::Image {
public:
    /// `trail` is the particle file that follows it on its way to the bag.
    DropIcon(gui::Root* root, const std::string& picture, std::string trail);

    /// Jumps by `offset` after `delay` seconds, and is a click target until it is collected. The caller
    /// scales it, and its offset, to the figures that it drops from.
    void toss(engine::Vec2 offset, float delay = 0);
    /// Bursts, flies to the top of the screen and vanishes. A second call does nothing.
    void collect();

    static constexpr float kJumpSeconds = 0.4f;
    /// How long drops lie before they are collected unasked.
    static constexpr float kRestSeconds = 2;

private:
    std::string m_trail;
    bool m_collected = false;
};
