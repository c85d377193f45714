// One run of the baker: reads the content folder and brings the baked folder up to date.
#pragma once

#include <iosfwd>

#include "tools/bake/base/Files.h"

namespace bake {

struct Folders {
    fs::path content;
    fs::path output;
    fs::path cache;
};

/// Returns the number of files written. Throws one error that lists every mistake in the content.
size_t bakeContent(const Folders& folders, std::ostream& progress);

}  // namespace bake
