// Whole-file reading and writing, and the digests that name baked results.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace bake {

namespace fs = std::filesystem;

/// Throws when the file cannot be read.
std::string readFile(const fs::path& path);

/// Creates the folder and swaps the file in whole, so that a running game or another bake that shares
/// the cache never sees half of it.
void writeFile(const fs::path& path, std::string_view bytes);

/// A hexadecimal hash, long enough to stand for the bytes.
std::string digest(std::string_view bytes);

}  // namespace bake
