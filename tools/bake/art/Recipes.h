// Reads art recipes and SVG templates into the catalogue.
#pragma once

#include "tools/bake/art/Catalogue.h"
#include "tools/bake/base/Source.h"

namespace bake {

/// Reads an ".art" or ".svg" file; returns false for any other.
bool readArt(const SourceFile& file, Catalogue& catalogue, Problems& problems);

}  // namespace bake
