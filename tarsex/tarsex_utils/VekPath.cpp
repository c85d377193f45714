/*
 * Splits paths at the last separator and normalises them with the splitting and joining of
 * VekString. The overload for buffers and the one that changes a path in place both wrap a version
 * that works on std::string.
 */
#include "tarsex/tarsex_utils/VekPath.h"

#include <utility>
#include <vector>

#include "tarsex/tarsex_utils/VekCString.h"
#include "tarsex/tarsex_utils/VekString.h"

namespace vek {

void VekPath::split(std::string& dir, std::string& name, const std::string& path) {
    if (path.empty()) return;
    const size_t cut = path.find_last_of("/\\");
    const bool hasDir = cut != std::string::npos;
    // Both halves are taken before either is stored, because `path` may be one of the outputs.
    std::string head = hasDir ? path.substr(0, cut) : std::string();
    // "sea.jpg" and "/sea.jpg" both give an empty folder and the name "sea.jpg".
    name = hasDir ? path.substr(cut + 1) : path;
    dir = std::move(head);
}

void VekPath::split(char* dir, unsigned dirSize, char* name, unsigned nameSize, const char* path) {
    // Both start empty and stay so for an empty path, which is how the buffers come to be emptied.
    std::string head;
    std::string tail;
    split(head, tail, path);
    VekCString::copy(dir, dirSize, head);
    VekCString::copy(name, nameSize, tail);
}

std::string VekPath::normalizePath(const std::string& path) {
    const std::string slashed = VekString::replace(path, PATH_ANTI_SPLITTER, PATH_SPLITTER);
    std::vector<std::string> kept;
    // "/a//b/../c/" leaves "a" and "c" here: the empty pieces are dropped and ".." takes back "b".
    // The outer slashes are restored below, giving "/a/c/".
    for (std::string& piece : VekString::split(slashed, PATH_SPLITTER)) {
        if (piece == ".." && !kept.empty()) {
            kept.pop_back();
        } else if (!piece.empty()) {
            kept.push_back(std::move(piece));
        }
    }
    // An empty last piece makes join end with a slash. For "/" alone it joins to nothing, and the
    // leading slash is the whole result.
    if (slashed.ends_with(PATH_SPLITTER)) kept.emplace_back();
    const std::string joined = VekString::join(PATH_SPLITTER, kept.begin(), kept.end());
    return slashed.starts_with(PATH_SPLITTER) ? PATH_SPLITTER + joined : joined;
}

std::string& VekPath::normalizePath(std::string& path) {
    // as_const selects the overload that returns a copy; without it this function would call
    // itself forever.
    return path = normalizePath(std::as_const(path));
}

}  // namespace vek
