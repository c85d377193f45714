// Colours with eight bits a channel.
#pragma once

#include <cstdint>

namespace engine {

struct Color3 {
    std::uint8_t r = 255, g = 255, b = 255;

    constexpr bool operator==(const Color3&) const = default;
};

// Straight alpha unless a user says otherwise.
struct Color4 {
    // Starts fully transparent, whereas a Color3 starts white.
    std::uint8_t r = 0, g = 0, b = 0, a = 0;

    constexpr bool operator==(const Color4&) const = default;
    constexpr Color3 rgb() const { return {r, g, b}; }
    constexpr Color4 premultiplied() const {
        const auto scaled = [this](std::uint8_t channel) {
            // Adding 127 rounds to the nearest value: channel 101 at alpha 128 gives 13055 / 255 =
            // 51, where plain division would give 50. The product is computed as int, so it does
            // not overflow a byte, and alpha 255 leaves channels unchanged.
            return static_cast<std::uint8_t>((channel * a + 127) / 255);
        };
        return {scaled(r), scaled(g), scaled(b), a};
    }
};

constexpr Color4 withAlpha(Color3 color, std::uint8_t alpha) {
    return {color.r, color.g, color.b, alpha};
}

inline constexpr Color3 kWhite{255, 255, 255};
inline constexpr Color3 kBlack{0, 0, 0};
inline constexpr Color3 kRed{255, 0, 0};
inline constexpr Color3 kGreen{0, 255, 0};
inline constexpr Color3 kYellow{255, 255, 0};

}  // namespace engine
