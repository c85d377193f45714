// One run of the baker: reads the content folder and brings the baked folder up to date.
#pragma once

#include <iosfwd>
#include <vector>

#include "tools/bake/base/Files.h"

namespace bake {

struct Folders {
    fs::path content;
    fs::path output;
    fs::path cache;
};

/// Returns the number of files written. Throws one error that lists the mistakes in the content.
size_t bakeContent(const Folders& folders, std::ostream& progress);

/// A contact sheet, as PNG, of the pictures whose name, feature, sheet or recipe file matches one of the
/// shell-style `patterns`. Nothing else is drawn.
std::string showPictures(const Folders& folders, const std::vector<std::string>& patterns, double zoom,
                         std::ostream& progress);

}  // namespace bake
