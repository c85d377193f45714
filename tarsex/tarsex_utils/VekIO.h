// Making the folders of a path.
#pragma once

namespace vek {

class VekIO {
public:
    VekIO() = delete;

    /// Makes every missing folder of `path` with `mode` and, unless the path ends with a slash, its last
    /// component as an empty file. What exists already is left alone.
    static bool mkpath(const char* path, unsigned mode);
};

}  // namespace vek
