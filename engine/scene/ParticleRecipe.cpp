/*
 * Turns a particle property list into a recipe and remembers the result by path. Loading fetches
 * the file's bytes first and compares them with the remembered ones: a match copies the stored
 * recipe and asks the texture cache for its picture again, while anything else parses the file
 * afresh. The store and the read counter are shared by all callers and take no lock.
 */
#include "engine/scene/ParticleRecipe.h"

#include <algorithm>
#include <unordered_map>

#include "engine/base/Console.h"
#include "engine/base/Random.h"
#include "engine/io/Files.h"
#include "engine/io/PropertyList.h"

namespace engine {

namespace {

// Counts attempts, so a file that fails to load or lacks its picture adds to it too.
int g_filesRead = 0;

constexpr int kCirclingEmitter = 1;
constexpr int kMostParticles = 10000;
constexpr float kShortestLife = 0.01f;

ParticleRecipe::Varied readVaried(const Value& file, const std::string& mean, const std::string& variance) {
    return {file[mean].asFloat(), file[variance].asFloat()};
}

// Relies on the usual suffix: "angle" pairs with "angleVariance".
ParticleRecipe::Varied readVaried(const Value& file, const std::string& key) {
    return readVaried(file, key, key + "Variance");
}

// The channel name comes last in both keys: "startColor" gives "startColorRed" and
// "startColorVarianceRed".
ParticleRecipe::VariedColor readColor(const Value& file, const std::string& key) {
    const auto channel = [&](const char* name) {
        return readVaried(file, key + name, key + "Variance" + name);
    };
    return {channel("Red"), channel("Green"), channel("Blue"), channel("Alpha")};
}

Vec2 readPoint(const Value& file, const std::string& key) {
    return {file[key + "x"].asFloat(), file[key + "y"].asFloat()};
}

// A missing value, or a number outside the two accepted ranges, leaves the factor that the recipe
// has by default.
BlendFactor readBlendFactor(const Value& value, BlendFactor fallback) {
    const auto factor = static_cast<BlendFactor>(value.asInt());
    const bool known = factor <= BlendFactor::One ||
                       (factor >= BlendFactor::SrcColor && factor <= BlendFactor::OneMinusDstColor);
    return known && !value.isNull() ? factor : fallback;
}

ParticleRecipe readRecipe(const std::string& plistPath) {
    ++g_filesRead;
    const Value file = loadPropertyList(plistPath);
    if (file.isNull()) return {};

    ParticleRecipe recipe;
    const std::string& textureName = file["textureFileName"].asString();
    if (!textureName.empty()) {
        recipe.texture = TextureCache::instance().addImage(files::pathBeside(textureName, plistPath));
    }
    if (!recipe.texture || !file.has("maxParticles")) {
        console::error("particle file '" + plistPath + "' lacks its picture or its particle count");
        return {};
    }

    recipe.blend = {readBlendFactor(file["blendFuncSource"], recipe.blend.source),
                    readBlendFactor(file["blendFuncDestination"], recipe.blend.destination)};
    // The upper bound also limits how many particles an emitter holds at once; a negative count
    // becomes zero.
    recipe.maxParticles = std::clamp(file["maxParticles"].asInt(), 0, kMostParticles);
    recipe.duration = file["duration"].asFloat();
    recipe.position = readPoint(file, "sourcePosition");
    recipe.positionVariance = readPoint(file, "sourcePositionVariance");

    recipe.life = readVaried(file, "particleLifespan");
    recipe.angle = readVaried(file, "angle");
    recipe.speed = readVaried(file, "speed");
    recipe.gravity = readPoint(file, "gravity");
    // These two variance keys shorten the name, so they are spelled out instead of derived.
    recipe.radialAcceleration = readVaried(file, "radialAcceleration", "radialAccelVariance");
    recipe.tangentialAcceleration = readVaried(file, "tangentialAcceleration", "tangentialAccelVariance");

    recipe.circles = file["emitterType"].asInt() == kCirclingEmitter;
    // A circling particle starts at the file's maximum radius and ends at its minimum.
    recipe.startRadius = readVaried(file, "maxRadius");
    recipe.endRadius = readVaried(file, "minRadius");
    recipe.degreesPerSecond = readVaried(file, "rotatePerSecond");

    recipe.startSize = readVaried(file, "startParticleSize");
    recipe.endSize = readVaried(file, "finishParticleSize");
    recipe.startSpin = readVaried(file, "rotationStart");
    recipe.endSpin = readVaried(file, "rotationEnd");
    recipe.startColor = readColor(file, "startColor");
    recipe.endColor = readColor(file, "finishColor");

    // A steady emitter replaces its particles as they die; a burst gets them all out before it ends.
    const float period = recipe.duration < 0 ? recipe.life.mean : std::min(recipe.life.mean, recipe.duration);
    // With 100 particles and a mean life of 2 seconds, an endless emitter makes 50 a second. With
    // a duration of 0.5 it makes 200 a second and so reaches 100 just as it ends. The floor keeps
    // the rate finite when the period is zero.
    recipe.particlesPerSecond = static_cast<float>(recipe.maxParticles) / std::max(period, kShortestLife);
    return recipe;
}

// A recipe as its file gave it, with the picture by name, so that the cache holds no texture.
struct KnownRecipe {
    std::string bytes;
    std::string picture;
    ParticleRecipe recipe;
};

// Screens make many emitters of a few files, the harbour a dozen at each opening: a file is read into a
// recipe once, and again only when its bytes have changed.
std::unordered_map<std::string, KnownRecipe>& knownRecipes() {
    static auto* known = new std::unordered_map<std::string, KnownRecipe>;
    return *known;
}

}  // namespace

float ParticleRecipe::Varied::draw() const {
    return variance == 0 ? mean : mean + Random::range(-variance, variance);
}

ParticleRecipe ParticleRecipe::load(const std::string& plistPath) {
    const std::optional<std::string> bytes = files::read(plistPath);
    auto& known = knownRecipes();
    if (const auto found = known.find(plistPath);
        bytes && found != known.end() && found->second.bytes == *bytes) {
        ParticleRecipe recipe = found->second.recipe;
        // The entry holds the picture's path alone, so the texture is looked up anew; if that
        // fails, the full read below takes over.
        recipe.texture = TextureCache::instance().addImage(found->second.picture);
        if (recipe.texture) return recipe;
    }
    ParticleRecipe recipe = readRecipe(plistPath);
    // Failures are not remembered, so the next load tries the file again.
    if (bytes && recipe.texture) {
        KnownRecipe entry{*bytes, recipe.texture->getPath(), recipe};
        entry.recipe.texture = nullptr;
        known.insert_or_assign(plistPath, std::move(entry));
    }
    return recipe;
}

int ParticleRecipe::filesRead() {
    return g_filesRead;
}

}  // namespace engine
