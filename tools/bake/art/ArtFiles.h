// Plans the files that the catalogue gives: sheets, single images, animation files and particle files.
#pragma once

#include <json/value.h>

#include "tools/bake/art/Studio.h"
#include "tools/bake/base/OutputFolder.h"
#include "tools/bake/base/Source.h"

namespace bake {

/// The pictures must be prepared. Returns the paths of the sheets that the game loads at start-up.
Json::Value planArt(const Catalogue& catalogue, const Studio& studio, OutputFolder& output,
                    Problems& problems);

}  // namespace bake
