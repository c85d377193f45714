// One tip: a text on a plate that stays a moment, rises for a newer tip, and fades out. The plate grows
// with a text of several lines, and narrows to the room that a form leaves it.
#pragma once

#include <string>

#include "engine/scene/Sprite.h"

class FontText;

class TipBox : public engine::Sprite {
public:
    /// Hidden until its turn.
    explicit TipBox(const std::string& text);

    FontText* getTipText() const { return m_tipText; }

    /// Appears after `delay` seconds; `onFadeEnd` runs when it has faded out.
    void show(float delay, engine::Callback<engine::Node*> onFadeEnd);
    /// The height of the plate on the screen.
    float bandHeight() const;
    /// Narrows the plate to `width`, in its parent's points, and shrinks the text as far as it must to stay
    /// on it; 0 gives the plate its own width and the text its own size.
    void fitWidth(float width);

    /// Makes room for a newer tip by rising `distance`. False when it has been pushed once before and so
    /// has to go.
    bool moveUp(float distance);

    void update(float seconds) override;
    void setOpacity(std::uint8_t opacity) override;

private:
    void display();
    void fitPlate();

    FontText* m_tipText;
    float m_width = 0;  ///< what fitWidth asked for
    float m_riseLeft = 0;
    int m_upCount = 0;
};
