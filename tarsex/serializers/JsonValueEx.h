// A JSON value that can also read a short array of numbers as a vector.
#pragma once

#include <json/value.h>

#include "tarsex/tarsex_utils/Vectors.h"

/// Wrap a member to read it: `JsonValueEx(json::at(style, "fore")).asVector3()`.
class JsonValueEx : public Json::Value {
public:
    JsonValueEx() = default;
    explicit JsonValueEx(Json::Value value) : Json::Value(std::move(value)) {}

    /// Whether this is an array of exactly that many numbers.
    bool isVector2() const { return isVector(2); }
    bool isVector3() const { return isVector(3); }
    bool isVector4() const { return isVector(4); }

    /// An element that is missing or no number reads as 0.
    GxVector2<float> asVector2() const { return {component(0), component(1)}; }
    vek::TVector3<float> asVector3() const { return {component(0), component(1), component(2)}; }
    vek::TVector4<float> asVector4() const {
        return {component(0), component(1), component(2), component(3)};
    }

private:
    bool isVector(Json::ArrayIndex length) const;
    float component(Json::ArrayIndex index) const;
};
