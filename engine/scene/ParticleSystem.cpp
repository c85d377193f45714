/*
 * Simulates and draws the particles of one emitter. Entering the scene schedules the update, which
 * ages the particles, drops the dead, emits new ones and then moves them all; drawing turns the
 * survivors into quads. Each particle keeps its birthplace in the resting space, the world or the
 * parent, and its offset in the emitter's own units, so the emitter can move away without dragging
 * along what it has already emitted.
 */
#include "engine/scene/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Random.h"
#include "engine/render/Renderer.h"
#include "engine/scene/ParticleRecipe.h"

namespace engine {

namespace {

// A quantity that runs evenly from its value at birth to its value at death.
struct Ramp {
    float from = 0;
    float to = 0;

    float at(float progress) const { return lerp(from, to, progress); }
};

float drawChannel(const ParticleRecipe::Varied& channel) {
    return std::clamp(channel.draw(), 0.0f, 1.0f) * 255;
}

Vec2 directionOf(float degrees) {
    return {std::cos(toRadians(degrees)), std::sin(toRadians(degrees))};
}

Vec2 turnedLeft(Vec2 v) {
    return {-v.y, v.x};
}

}  // namespace

struct ParticleSystem::Particle {
    Vec2 birthplace;  // where the emitter stood, in the resting space
    Vec2 offset;      // from there, in the emitter's units
    Vec2 velocity;
    float radialAcceleration = 0;
    float tangentialAcceleration = 0;
    float age = 0;
    float life = 0;
    Ramp radius;
    Ramp bearing;
    Ramp size;
    Ramp spin;
    std::array<Ramp, 4> color;

    // A life of zero or less counts as dead at birth. Such particles are never stored, so the
    // divisions by life below have a positive divisor.
    bool isDead() const { return age >= life; }

    // Computes the offset from progress alone, so it replaces the scatter given at birth and does
    // not build up error from frame to frame.
    void circle() { offset = directionOf(bearing.at(age / life)) * radius.at(age / life); }

    void fly(float seconds, Vec2 gravity) {
        const float distance = offset.length();
        // Exactly at the birthplace there is no outward direction, so only gravity acts there.
        const Vec2 outwards = distance > 0 ? offset / distance : Vec2{};
        velocity +=
            (gravity + outwards * radialAcceleration + turnedLeft(outwards) * tangentialAcceleration) *
            seconds;
        offset += velocity * seconds;
    }

    Quad quadAround(Vec2 centre) const {
        const float progress = age / life;
        const auto channel = [&](int index) { return static_cast<std::uint8_t>(color[index].at(progress)); };
        // Positive spin turns clockwise, hence the minus sign. Both vectors are half a side long:
        // a size of 10 reaches 5 each way from the centre.
        const Vec2 right = directionOf(-spin.at(progress)) * (size.at(progress) / 2);
        const Vec2 up = turnedLeft(right);

        Quad quad = Quad::of({}, Color4{channel(0), channel(1), channel(2), channel(3)}.premultiplied());
        quad.bottomLeft.position = centre - right - up;
        quad.bottomRight.position = centre + right - up;
        quad.topLeft.position = centre - right + up;
        quad.topRight.position = centre + right + up;
        return quad;
    }
};

ParticleSystem::ParticleSystem(const std::string& plistPath)
    : m_path(plistPath), m_recipe(std::make_unique<ParticleRecipe>(ParticleRecipe::load(plistPath))) {
    setPosition(m_recipe->position);
}

// Defined here because destroying the members needs the full recipe and particle types, which the
// header only declares.
ParticleSystem::~ParticleSystem() = default;

void ParticleSystem::setPositionType(PositionType type) {
    // Must be taken before the type changes. Birthplaces go from the old resting space through the
    // emitter's own to the new one, so living particles stay where they are seen.
    const Transform toOwnSpace = toRestingSpace().inverse();
    m_positionType = type;
    const Transform conversion = toRestingSpace() * toOwnSpace;
    for (Particle& particle : m_particles) particle.birthplace = conversion.apply(particle.birthplace);
}

bool ParticleSystem::isEmitting() const {
    // The age is not reset on entering again, so a finished burst stays finished.
    return m_recipe->duration < 0 || m_age < m_recipe->duration;
}

int ParticleSystem::particleCount() const {
    return static_cast<int>(m_particles.size());
}

void ParticleSystem::onEnter() {
    Node::onEnter();
    scheduleUpdate();
}

Transform ParticleSystem::toRestingSpace() const {
    return m_positionType == PositionType::Free ? nodeToWorldTransform() : nodeToParentTransform();
}

void ParticleSystem::update(float seconds) {
    for (Particle& particle : m_particles) particle.age += seconds;
    std::erase_if(m_particles, [](const Particle& particle) { return particle.isDead(); });
    // Comes after the removal, which makes room, and before the age advances, which the remaining
    // time depends on. With a duration of 1, an age of 0.9 and a frame of 0.25, only 0.1 seconds'
    // worth is emitted.
    if (isEmitting()) emit(m_recipe->duration < 0 ? seconds : std::min(seconds, m_recipe->duration - m_age));
    m_age += seconds;

    for (Particle& particle : m_particles) {
        if (m_recipe->circles) {
            particle.circle();
        } else {
            particle.fly(seconds, m_recipe->gravity);
        }
    }
}

void ParticleSystem::emit(float seconds) {
    const auto room = static_cast<float>(m_recipe->maxParticles - particleCount());
    // Fractions carry over: at 30 a second, a frame of 0.05 makes 1.5 due, so one is born and 0.5
    // waits; the next such frame gives two. Capping at the free room stops a full emitter from
    // saving up a backlog that would burst out later.
    m_particlesDue = std::min(m_particlesDue + m_recipe->particlesPerSecond * seconds, room);
    const Vec2 birthplace = toRestingSpace().apply(Vec2{});
    for (; m_particlesDue >= 1; m_particlesDue -= 1) {
        if (const Particle particle = newParticle(birthplace); !particle.isDead())
            m_particles.push_back(particle);
    }
}

ParticleSystem::Particle ParticleSystem::newParticle(Vec2 birthplace) const {
    const ParticleRecipe& recipe = *m_recipe;
    const Vec2 scatter = recipe.positionVariance;

    Particle particle;
    particle.birthplace = birthplace;
    particle.offset = {Random::range(-scatter.x, scatter.x), Random::range(-scatter.y, scatter.y)};
    particle.bearing.from = recipe.angle.draw();
    particle.velocity = directionOf(particle.bearing.from) * recipe.speed.draw();
    particle.radialAcceleration = recipe.radialAcceleration.draw();
    particle.tangentialAcceleration = recipe.tangentialAcceleration.draw();
    particle.life = recipe.life.draw();
    // Needs the life drawn above: 90 degrees a second from 0 over 2 seconds ends at 180.
    particle.bearing.to = particle.bearing.from + recipe.degreesPerSecond.draw() * particle.life;
    particle.radius = {recipe.startRadius.draw(), recipe.endRadius.draw()};
    particle.size.from = std::max(recipe.startSize.draw(), 0.0f);
    particle.size.to = recipe.endSize.mean < 0 ? particle.size.from : std::max(recipe.endSize.draw(), 0.0f);
    particle.spin = {recipe.startSpin.draw(), recipe.endSpin.draw()};
    for (std::size_t i = 0; i < particle.color.size(); ++i) {
        particle.color[i] = {drawChannel(recipe.startColor[i]), drawChannel(recipe.endColor[i])};
    }
    return particle;
}

void ParticleSystem::draw() {
    const Transform toOwnSpace = toRestingSpace().inverse();
    m_quads.clear();
    for (const Particle& particle : m_particles) {
        // Only the birthplace is converted back; the offset is already in the emitter's space, so
        // it follows the emitter's present scale and rotation.
        m_quads.push_back(particle.quadAround(toOwnSpace.apply(particle.birthplace) + particle.offset));
    }
    Renderer::instance().drawQuads(m_quads, {m_recipe->texture, nullptr, m_recipe->blend});
}

}  // namespace engine
