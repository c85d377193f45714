#include "tarsex/tarsex_utils/VekIO.h"

#include <sys/stat.h>
#include <unistd.h>

#include <fstream>
#include <string>

#include "tarsex/tarsex_utils/VekPath.h"

namespace vek {
namespace {

bool exists(const std::string& path) {
    return access(path.c_str(), F_OK) == 0;
}

}  // namespace

bool VekIO::mkpath(const char* path, unsigned mode) {
    const std::string target = VekPath::normalizePath(path);
    // The search starts at 1 because a leading slash is the root, which ends no folder name.
    for (size_t end = target.find('/', 1); end != std::string::npos; end = target.find('/', end + 1)) {
        const std::string folder = target.substr(0, end);
        if (!exists(folder) && mkdir(folder.c_str(), mode) != 0) return false;
    }
    if (target.empty() || target.ends_with('/') || exists(target)) return true;
    return std::ofstream(target).is_open();
}

}  // namespace vek
