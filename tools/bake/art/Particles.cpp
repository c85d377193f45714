/*
 * Turns an emitter's short text settings into the tree of keys and values that writePlist prints.
 * particlePlist works on a copy of the settings and removes a name from it as it reads it, putting
 * the usual value where none was given. What is left in the copy at the end is a name that no step
 * knows, and the call then throws instead of returning a property list.
 */
#include "tools/bake/art/Particles.h"

#include "tools/bake/art/Plist.h"
#include "tools/bake/base/Colour.h"

namespace bake {
namespace {

enum BlendFactor { kOne = 1, kOneMinusSourceAlpha = 771 };

/// A setting of two numbers: "value~variance" or "x,y". The second may be left out.
struct PairSetting {
    const char* name;
    const char* usual;
    const char* firstKey;
    const char* secondKey;
};

constexpr PairSetting kPairSettings[] = {
    {"life", "1~0.3", "particleLifespan", "particleLifespanVariance"},
    {"speed", "60~20", "speed", "speedVariance"},
    {"angle", "90~180", "angle", "angleVariance"},
    {"size", "24~8", "startParticleSize", "startParticleSizeVariance"},
    {"endsize", "4", "finishParticleSize", "finishParticleSizeVariance"},
    {"spin", "0", "rotationStart", "rotationStartVariance"},
    {"endspin", "0", "rotationEnd", "rotationEndVariance"},
    {"radial", "0", "radialAcceleration", "radialAccelVariance"},
    {"tangent", "0", "tangentialAcceleration", "tangentialAccelVariance"},
    {"radius", "0", "maxRadius", "maxRadiusVariance"},
    {"endradius", "0", "minRadius", "minRadiusVariance"},
    {"orbit", "0", "rotatePerSecond", "rotatePerSecondVariance"},
    {"gravity", "0,0", "gravityx", "gravityy"},
    {"pos", "0,0", "sourcePositionx", "sourcePositiony"},
    {"spread", "0,0", "sourcePositionVariancex", "sourcePositionVariancey"},
};

void setColour(Json::Value& plist, const std::string& prefix, const Colour& colour, double variance) {
    constexpr const char* kChannels[] = {"Red", "Green", "Blue", "Alpha"};
    for (size_t i = 0; i < colour.rgba.size(); ++i) {
        plist[prefix + kChannels[i]] = colour.rgba[i];
        // Alpha gets a variance of 0, so `vary` scatters the colour but not the opacity.
        plist[prefix + "Variance" + kChannels[i]] = i < 3 ? variance : 0.0;
    }
}

}  // namespace

std::string particlePlist(const Emitter& emitter) {
    Settings unread = emitter.settings;
    const auto take = [&unread](const std::string& name, const std::string& usual) {
        // Extracting means that a name can be taken once; a second take would give the usual value
        // even if the recipe set another.
        const auto node = unread.extract(name);
        return node ? node.mapped() : usual;
    };

    Json::Value plist;
    // This has to look before the loop below takes `radius` and `endradius` out of the copy.
    plist["emitterType"] = unread.contains("radius") || unread.contains("endradius") ? 1 : 0;
    plist["textureFileName"] = emitter.texture->name + ".png";
    plist["maxParticles"] = static_cast<int>(toNumber(take("count", "30")));
    plist["duration"] = toNumber(take("duration", "-1"));
    plist["blendFuncSource"] = kOne;  // The engine premultiplies its colours.
    plist["blendFuncDestination"] = take("blend", "add") == "add" ? kOne : kOneMinusSourceAlpha;
    for (const PairSetting& setting : kPairSettings) {
        const std::string value = take(setting.name, setting.usual);
        // `60~20` splits at index 2 into 60 and 20; `4` has no joint, so the whole text is the
        // first number and the second is 0.
        const size_t joint = value.find_first_of("~,");
        plist[setting.firstKey] = toNumber(value.substr(0, joint));
        plist[setting.secondKey] = joint == std::string::npos ? 0.0 : toNumber(value.substr(joint + 1));
    }

    const Scope& palette = emitter.texture->variables;
    const double variance = toNumber(take("vary", "0"));
    Colour colour = Colour::parse(take("color", "#fff"), palette);
    setColour(plist, "startColor", colour, variance);
    // The start colour is already written, so this shapes just the fallback: without `endcolor`,
    // `#fff` ends as `#ffffff00`.
    colour.rgba[3] = 0;
    setColour(plist, "finishColor", Colour::parse(take("endcolor", colour.hex()), palette), variance);

    if (!unread.empty()) throw std::runtime_error("unknown option '" + unread.begin()->first + "'");
    return writePlist(plist);
}

}  // namespace bake
