/*
 * Returns the bytes kept under a key, or makes, stores and returns them.
 */
#include "tools/bake/base/Cache.h"

namespace bake {

std::string Cache::fetch(const std::string& key, const std::function<std::string()>& make) const {
    if (has(key)) return readFile(pathOf(key));
    std::string bytes = make();
    writeFile(pathOf(key), bytes);
    return bytes;
}

}  // namespace bake
