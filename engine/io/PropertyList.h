// Reads XML property lists, the format of sprite sheets and particle systems.
#pragma once

#include <string_view>

#include "engine/io/Value.h"

namespace engine {

// The file's root value. A missing or damaged file is logged by name and gives the null value.
Value loadPropertyList(std::string_view path);

}  // namespace engine
