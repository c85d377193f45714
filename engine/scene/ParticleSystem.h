// A node that emits particles as a property list describes, from the moment it runs.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/render/Material.h"
#include "engine/scene/Node.h"

namespace engine {

struct ParticleRecipe;

// It starts at the position that its file gives. A file that cannot be read is logged and emits nothing.
class ParticleSystem : public Node {
public:
    // What a particle stays put in once it has been emitted.
    enum class PositionType {
        Free,      // the world
        Relative,  // the emitter's parent
    };

    explicit ParticleSystem(const std::string& plistPath);
    ~ParticleSystem() override;

    const std::string& getPath() const { return m_path; }
    void setPositionType(PositionType type);
    PositionType getPositionType() const { return m_positionType; }

    // False once the file's duration is over; the last particles may still live.
    bool isEmitting() const;
    int particleCount() const;

    void update(float seconds) override;
    void draw() override;

protected:
    void onEnter() override;

private:
    struct Particle;

    void emit(float seconds);
    Particle newParticle(Vec2 birthplace) const;
    // From the emitter's own space to the one that particles stay put in.
    Transform toRestingSpace() const;

    std::string m_path;
    std::unique_ptr<const ParticleRecipe> m_recipe;
    PositionType m_positionType = PositionType::Free;
    std::vector<Particle> m_particles;
    std::vector<Quad> m_quads;
    float m_age = 0;
    float m_particlesDue = 0;
};

}  // namespace engine
