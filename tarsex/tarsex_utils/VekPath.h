// Splitting and normalising of file paths.
#pragma once

#include <string>

namespace vek {

class VekPath {
public:
    static constexpr const char* PATH_SPLITTER = "/";
    static constexpr const char* PATH_ANTI_SPLITTER = "\\";

    VekPath() = delete;

    /// Splits at the last slash or backslash, which belongs to neither half. An empty path leaves both
    /// outputs as they are.
    static void split(std::string& dir, std::string& name, const std::string& path);
    /// The same into buffers, cut to their sizes. An empty path empties both.
    static void split(char* dir, unsigned dirSize, char* name, unsigned nameSize, const char* path);

    /// Turns backslashes into slashes, folds repeated slashes and resolves "..". A leading or trailing
    /// slash and "." stay.
    static std::string normalizePath(const std::string& path);
    static std::string& normalizePath(std::string& path);
};

}  // namespace vek
