// One tip: a text on a plate that stays a moment, rises for a newer tip, and fades out. The plate grows
// with a text of several lines, and narrows to the room that a form leaves it. TipManager says where it
// stands and when it appears.
#pragma once

#include <algorithm>
#include <string>

#include "engine/scene/Sprite.h"
#include "tarsex/tarsex_gui/common/FontStyle.h"

class FontText;

class TipBox : public engine::Sprite {
public:
    /// Hidden until its turn. The names of `styles` are written in their colours. `unasked` for news that
    /// the player did not ask for, as a task's progress.
    explicit TipBox(const std::string& text, FontStyleMap styles = {}, bool unasked = false);

    FontText* getTipText() const { return m_tipText; }

    /// Appears, stays a moment and fades out; `onFadeEnd` runs when it has faded out.
    void show(engine::Callback<engine::Node*> onFadeEnd);
    /// Shown, or fading out.
    bool hasAppeared() const { return m_appeared; }
    /// Shown its moment, and fading out: a newer tip may push it away, once it has been read.
    bool hasStayed() const { return m_stayed; }
    /// News that the player did not ask for, which may wait for the screen to leave it room, unlike the
    /// answer to what the player did, which is to be seen at once.
    bool isUnasked() const { return m_unasked; }
    /// Hidden again before it has stayed its moment, as a board has come over the screen and left it no
    /// room: it appears afresh once it has some.
    void withdraw();
    /// News appears only once the screen has left it a line for a moment, so that it does not flash in the
    /// instant between a tap and the board that the tap opens. The time that it has had a line counts while
    /// it waits, and starts again where the screen leaves it none.
    void waitWithALine(float seconds) { m_withALine += seconds; }
    void waitWithNoLine() { m_withALine = 0; }
    bool hasSettled() const;

    /// The height of the plate on the screen.
    float bandHeight() const;
    /// Narrows the plate to `width`, in its parent's points, and breaks the text at its spaces onto as many
    /// lines as it needs to stay on it, shrinking only a word longer than the plate; 0 gives the plate its
    /// own width and the text its own lines.
    void fitWidth(float width);

    /// Where it is to stand, its middle this far above the newest tip's, in its parent's points: it glides
    /// there, or jumps there at once where `now`.
    void standAt(float height, bool now);
    /// Whether it stands where it is to stand.
    bool isInPlace() const;
    /// A newer tip has come below it. False when one had come before and so it has to go.
    bool makeRoom();
    /// Whether the next newer tip pushes it away.
    bool hasMadeRoom() const { return m_upCount > 0; }
    /// The newer tip that it made room for waits after all.
    void takeBackRoom() { m_upCount = std::max(m_upCount - 1, 0); }

    void update(float seconds) override;
    void setOpacity(std::uint8_t opacity) override;

private:
    void fitPlate();
    /// The text with its lines broken at spaces, other than those inside a styled name, so that each line
    /// is no wider than `room` where its words allow.
    std::string brokenToWidth(float room);
    void showText(const std::string& text);

    FontText* m_tipText;
    std::string m_words;  ///< on the lines that it came with
    FontStyleMap m_styles;
    float m_width = 0;   ///< what fitWidth asked for
    float m_height = 0;  ///< where it is to stand
    int m_upCount = 0;
    float m_withALine = 0;  ///< seconds
    bool m_unasked;
    bool m_appeared = false;
    bool m_stayed = false;
};
