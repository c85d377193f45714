/*
 * Looks pictures up in the engine's sprite frame cache or, for a path, through its texture cache.
 * A miss is reported to one observer shared by the whole process and answered with the error
 * picture, which can itself be missing. Only getPicture then falls back to a blank frame, so
 * callers of the other lookups must expect null.
 */
#include "tarsex/tarsex_utils/TarsexUtils.h"

#include "engine/scene/SpriteFrame.h"
#include "tarsex/tarsex_utils/Log.h"

using engine::SpriteFrame;

namespace utils {
namespace {

constexpr const char* kErrorPicture = "all_error.png";

MissingPictureObserver& missingPictureObserver() {
    static MissingPictureObserver observer;
    return observer;
}

SpriteFrame* getFileFrame(const std::string& path) {
    engine::Texture* texture = engine::TextureCache::instance().addImage(path);
    if (!texture) return getErrorSpriteFrame(path);
    auto* frame = engine::create<SpriteFrame>(texture);
    frame->setName(path);
    return frame;
}

SpriteFrame* makeBlankFrame() {
    return engine::create<SpriteFrame>(engine::make<engine::Texture>(engine::Bitmap(2, 2)));
}

}  // namespace

SpriteFrame* getSpriteFrame(const std::string& name) {
    SpriteFrame* frame = engine::SpriteFrameCache::instance().find(name);
    return frame ? frame : getErrorSpriteFrame(name);
}

SpriteFrame* getErrorSpriteFrame(const std::string& name) {
    reportMissingPicture(name);
    return engine::SpriteFrameCache::instance().find(kErrorPicture);
}

SpriteFrame* getPicture(const std::string& nameOrPath) {
    // A slash anywhere decides: "datas/picture/sea.jpg" is loaded as a file, while "sea.jpg" is
    // looked up as a frame name.
    const bool isPath = nameOrPath.find('/') != std::string::npos;
    SpriteFrame* frame = isPath ? getFileFrame(nameOrPath) : getSpriteFrame(nameOrPath);
    return frame ? frame : makeBlankFrame();
}

MissingPictureObserver setMissingPictureObserver(MissingPictureObserver observer) {
    return std::exchange(missingPictureObserver(), std::move(observer));
}

void reportMissingPicture(const std::string& name) {
    Log::info("'%s'resource file is not find", name);
    // The observer is empty until one is set, and calling an empty std::function throws.
    if (missingPictureObserver()) missingPictureObserver()(name);
}

}  // namespace utils
