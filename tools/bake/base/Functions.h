// The functions that formulas can call.
#pragma once

#include <string>
#include <vector>

#include "tools/bake/base/Formula.h"

namespace bake {

/// What the gradient functions return starts with this, followed by the function's name and the colours.
inline constexpr std::string_view kGradientMark = "gradient ";

std::string callFunction(const std::string& name, const std::vector<std::string>& arguments,
                         const Scope& scope);

}  // namespace bake
