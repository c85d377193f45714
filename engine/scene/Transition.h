// How one scene gives way to the next.
#pragma once

namespace engine {

// Both scenes run while it lasts, and no touch or key is delivered.
struct Transition {
    enum class Kind { Cut, Fade, CrossFade };

    Kind kind = Kind::Cut;
    float seconds = 0;

    // Down to black in the first half, and up from black in the second.
    static constexpr Transition fade(float seconds) { return {Kind::Fade, seconds}; }
    static constexpr Transition crossFade(float seconds) { return {Kind::CrossFade, seconds}; }
};

}  // namespace engine
