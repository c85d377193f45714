/*
 * Runs a formula's function call by looking its name up in two tables, first the functions that
 * yield a number and then those that yield text. callFunction wraps the name, argument texts and
 * scope in a Call, through which the table entries read arguments as text, number or colour.
 * Numbers leave through fromNumber, so sqrt(-1) ends as an error and not as a value.
 */
#include "tools/bake/base/Functions.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <stdexcept>

#include "tools/bake/base/Colour.h"
#include "tools/bake/base/Strings.h"

namespace bake {
namespace {

// Holds only references, so it must not outlive the callFunction that builds it. The number and
// colour readers go through text(), which turns a missing argument into an error naming the
// function.
struct Call {
    const std::string& name;
    const std::vector<std::string>& arguments;
    const Scope& scope;

    const std::string& text(size_t i) const {
        if (i >= arguments.size()) throw std::runtime_error(name + "() needs more arguments");
        return arguments[i];
    }
    double operator[](size_t i) const { return toNumber(text(i)); }
    Colour colour(size_t i) const { return Colour::parse(text(i), scope); }
};

double radians(double degrees) {
    return degrees * std::numbers::pi / 180;
}

/// The same arguments always give the same number, so that a picture bakes alike everywhere.
double noise(const Call& call) {
    uint64_t state = 0;
    for (const std::string& argument : call.arguments) {
        // The comma marks where an argument ends, so that ("1", "23") and ("12", "3") feed in
        // different bytes.
        for (const unsigned char c : argument + ",") {
            state = (state + c) * 0x9e3779b97f4a7c15u;
            state ^= state >> 29;
        }
    }
    return static_cast<double>(state % 10000) / 10000;
}

std::string pick(const Call& call) {
    // With no choices the count is raised to 1, so that the modulo does not divide by zero and
    // text(1) reports the missing argument.
    const size_t choices = std::max<size_t>(call.arguments.size() - 1, 1);
    // The index wraps round: pick(4, a, b, c) takes 4 % 3 = 1 and returns argument 2, which is b.
    // Fractions are cut off and the sign is dropped.
    return call.text(1 + static_cast<size_t>(std::abs(call[0])) % choices);
}

std::string withAlpha(const Call& call) {
    Colour colour = call.colour(0);
    // Scales the alpha that the colour already has, so 0.5 on a half transparent colour leaves a
    // quarter.
    colour.rgba[3] *= call[1];
    return colour.hex();
}

std::string gradient(const Call& call) {
    std::string paint = std::string(kGradientMark) + call.name;
    // At least two colours are asked for, so that a call with fewer fails in text().
    for (size_t i = 0; i < std::max<size_t>(call.arguments.size(), 2); ++i)
        paint += " " + call.colour(i).hex();
    return paint;
}

/// starPoints(centre x, centre y, outer radius, inner radius, tips), the first tip pointing up.
std::string starPoints(const Call& call) {
    std::string points;
    for (int i = 0; i < 2 * call[4]; ++i) {
        // Tips and notches alternate: five tips give ten points 36 degrees apart, the even ones on
        // the outer radius and the odd ones on the inner.
        const double angle = radians(i * 180 / call[4]);
        const double radius = call[2 + i % 2];
        points += fromNumber(call[0] + radius * std::sin(angle)) + "," +
                  fromNumber(call[1] - radius * std::cos(angle)) + " ";
    }
    return points;
}

/// bareHead(emoji of a person): 1 when the emoji font draws the person as a head alone, filling its box, and
/// 0 when it draws a bust that ends in a shirt at the shoulders, as it does for every hair style (red, curly,
/// white, bald) and for the blond person.
double bareHead(const Call& call) {
    const std::string& glyph = call.text(0);
    for (const char* bust : {"\U0001F9B0", "\U0001F9B1", "\U0001F9B2", "\U0001F9B3", "\U0001F471"}) {
        if (glyph.find(bust) != std::string::npos) return 0;
    }
    return 1;
}

// sin and cos take degrees. clamp applies its upper bound last, so that bound wins when the two
// are crossed: clamp(5, 8, 3) is 3.
const std::map<std::string, double (*)(const Call&)> kNumberFunctions = {
    {"sin", [](const Call& c) { return std::sin(radians(c[0])); }},
    {"cos", [](const Call& c) { return std::cos(radians(c[0])); }},
    {"abs", [](const Call& c) { return std::abs(c[0]); }},
    {"floor", [](const Call& c) { return std::floor(c[0]); }},
    {"round", [](const Call& c) { return std::round(c[0]); }},
    {"sqrt", [](const Call& c) { return std::sqrt(c[0]); }},
    {"pow", [](const Call& c) { return std::pow(c[0], c[1]); }},
    {"min", [](const Call& c) { return std::min(c[0], c[1]); }},
    {"max", [](const Call& c) { return std::max(c[0], c[1]); }},
    {"clamp", [](const Call& c) { return std::min(std::max(c[0], c[1]), c[2]); }},
    {"lerp", [](const Call& c) { return std::lerp(c[0], c[1], c[2]); }},
    {"rand", noise},
    {"bareHead", bareHead},
};

const std::map<std::string, std::string (*)(const Call&)> kTextFunctions = {
    {"pick", pick},
    {"pad", [](const Call& c) { return padWithZeros(c.text(0), static_cast<size_t>(std::abs(c[1]))); }},
    {"light", [](const Call& c) { return c.colour(0).lighter(c[1]).hex(); }},
    {"dark", [](const Call& c) { return c.colour(0).darker(c[1]).hex(); }},
    {"mix", [](const Call& c) { return c.colour(0).mixed(c.colour(1), c[2]).hex(); }},
    {"alpha", withAlpha},
    {"grad", gradient},
    {"hgrad", gradient},
    {"dgrad", gradient},
    {"radial", gradient},
    {"ball", gradient},
    {"starPoints", starPoints},
};

}  // namespace

std::string callFunction(const std::string& name, const std::vector<std::string>& arguments,
                         const Scope& scope) {
    const Call call{name, arguments, scope};
    if (const auto found = kNumberFunctions.find(name); found != kNumberFunctions.end()) {
        return fromNumber(found->second(call));
    }
    if (const auto found = kTextFunctions.find(name); found != kTextFunctions.end())
        return found->second(call);
    throw std::runtime_error("unknown function '" + name + "'");
}

}  // namespace bake
