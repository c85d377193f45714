// What a particle file says about an emitter and its particles.
#pragma once

#include <array>
#include <string>

#include "engine/render/Material.h"
#include "engine/render/Texture.h"

namespace engine {

struct ParticleRecipe {
    // A number that is drawn anew for each particle, up to `variance` off its mean.
    struct Varied {
        float mean = 0;
        float variance = 0;

        float draw() const;
    };
    // Red, green, blue and alpha from 0 to 1.
    using VariedColor = std::array<Varied, 4>;

    // A file that cannot be used is logged by name and gives a recipe of no particles.
    static ParticleRecipe load(const std::string& plistPath);
    // How many times a file was read into a recipe; one that is loaded again unchanged is not read again.
    static int filesRead();

    Ptr<Texture> texture;
    BlendFunc blend;
    int maxParticles = 0;
    float particlesPerSecond = 0;
    float duration = 0;  // negative for ever
    Vec2 position;
    Vec2 positionVariance;

    Varied life;
    Varied angle;  // degrees, anticlockwise from the right

    // Particles either fly...
    Varied speed;
    Vec2 gravity;
    Varied radialAcceleration;
    Varied tangentialAcceleration;

    // ...or circle the emitter.
    bool circles = false;
    Varied startRadius;
    Varied endRadius;
    Varied degreesPerSecond;

    Varied startSize;
    Varied endSize;  // a negative mean keeps the start size
    Varied startSpin;
    Varied endSpin;
    VariedColor startColor;
    VariedColor endColor;
};

}  // namespace engine
