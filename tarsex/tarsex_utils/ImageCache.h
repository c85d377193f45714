// The frames of sprite sheets as pixels in memory, for pictures that are put together at run time.
#pragma once

#include <map>
#include <set>
#include <string>

#include "engine/io/Bitmap.h"
#include "tarsex/tarsex_utils/Singleton.h"

namespace engine {
class Value;
}

class ImageCache : public vek::Singleton<ImageCache> {
public:
    /// Loads the sheet that a property list (formats 0 to 3) describes; a list loaded before is ignored.
    void addImagesFromFile(const std::string& plistPath);

    /// Cuts every frame of `plist` out of the sheet image. The first sheet to name a frame wins, and what
    /// cannot be read is skipped.
    void addImagesToDictionary(const engine::Value& plist, const std::string& sheetPath);

    /// The frame of that name or alias, upright and with straight alpha, or null. It lives as long as the
    /// cache. A trimmed frame is not padded back.
    const engine::Bitmap* getImage(const std::string& name) const;

private:
    std::map<std::string, engine::Bitmap> m_images;
    std::map<std::string, std::string> m_aliases;
    std::set<std::string> m_loadedFiles;
};
