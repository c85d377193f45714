// Collects the sprite sheets and animations of an animation file while it is parsed.
//
//     <animations>
//       <plist>fire.plist</plist>
//       <animation>
//         <name>fire</name> <delay>0.1</delay> <flipX>false</flipX> <flipY>false</flipY>
//         <spriteFrame>fire_1.png</spriteFrame> ...
#pragma once

#include <string>
#include <vector>

#include "engine/io/SaxParser.h"

/// One animation as its file describes it.
struct Animate {
    std::string name;
    float delay = 0;  ///< Seconds a frame.
    bool flipX = false;
    bool flipY = false;
    std::vector<std::string> frames;
};

class AnimateSaxDelegator : public engine::SaxDelegate {
public:
    void startElement(std::string_view name, const char** attributes) override;
    void endElement(std::string_view name) override;
    void textHandler(std::string_view text) override;

    /// Relative to the animation file.
    const std::vector<std::string>& sheets() const { return m_sheets; }
    const std::vector<Animate>& animates() const { return m_animates; }

private:
    enum class State { None, Sheet, Animation, Name, Delay, FlipX, FlipY, Frame };

    State m_state = State::None;
    std::vector<std::string> m_sheets;
    std::vector<Animate> m_animates;
};
