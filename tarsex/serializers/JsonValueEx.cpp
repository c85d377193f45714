/*
 * Checks and reads number arrays for the vector accessors.
 */
#include "tarsex/serializers/JsonValueEx.h"

#include <algorithm>

bool JsonValueEx::isVector(Json::ArrayIndex length) const {
    return isArray() && size() == length &&
           std::all_of(begin(), end(), [](const Json::Value& element) { return element.isNumeric(); });
}

// The const operator[] gives a null value past the end, so [1, 2] read as three components gives
// 1, 2, 0.
float JsonValueEx::component(Json::ArrayIndex index) const {
    return isArray() && (*this)[index].isNumeric() ? (*this)[index].asFloat() : 0.0f;
}
