// One tip: a text on a plate that stays a moment, rises for a newer tip, and fades out. The plate grows
// with a text of several lines, and narrows to the room that a form leaves it.
#pragma once

#include <string>

#include "engine/scene/Sprite.h"
#include "tarsex/tarsex_gui/common/FontStyle.h"

class FontText;

class TipBox : public engine::Sprite {
public:
    /// Hidden until its turn. The names of `styles` are written in their colours.
    explicit TipBox(const std::string& text, FontStyleMap styles = {});

    FontText* getTipText() const { return m_tipText; }

    /// Appears after `delay` seconds; `onFadeEnd` runs when it has faded out.
    void show(float delay, engine::Callback<engine::Node*> onFadeEnd);
    /// The height of the plate on the screen.
    float bandHeight() const;
    /// Narrows the plate to `width`, in its parent's points, and breaks the text at its spaces onto as many
    /// lines as it needs to stay on it, shrinking only a word longer than the plate; 0 gives the plate its
    /// own width and the text its own lines.
    void fitWidth(float width);

    /// How long the rise that it has still to make takes.
    float secondsToRise() const;
    /// Makes room for a newer tip by rising `distance`. False when it has been pushed once before and so
    /// has to go.
    bool moveUp(float distance);

    void update(float seconds) override;
    void setOpacity(std::uint8_t opacity) override;

private:
    void display();
    void fitPlate();
    /// The text with its lines broken at spaces, other than those inside a styled name, so that each line
    /// is no wider than `room` where its words allow.
    std::string brokenToWidth(float room);
    void showText(const std::string& text);

    FontText* m_tipText;
    std::string m_words;  ///< on the lines that it came with
    FontStyleMap m_styles;
    float m_width = 0;  ///< what fitWidth asked for
    float m_riseLeft = 0;
    int m_upCount = 0;
};
