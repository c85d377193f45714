// Spells the short settings of a `particles` recipe out as the property list that the engine reads.
#pragma once

#include "tools/bake/art/Catalogue.h"

namespace bake {

std::string particlePlist(const Emitter& emitter);

}  // namespace bake
