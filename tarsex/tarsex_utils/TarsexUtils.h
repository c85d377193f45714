// Finds pictures by name, with "all_error.png" in place of those that are missing.
#pragma once

#include <functional>
#include <string>

namespace engine {
class SpriteFrame;
}

namespace utils {

// The frame of a loaded sprite sheet. For an unknown name it is getErrorSpriteFrame's.
engine::SpriteFrame* getSpriteFrame(const std::string& name);

// Reports `name` as missing and returns the error picture, or null when that is not loaded either.
engine::SpriteFrame* getErrorSpriteFrame(const std::string& name);

// The frame of that name or, for a path such as "datas/picture/sea.jpg", the whole file. Never null.
engine::SpriteFrame* getPicture(const std::string& nameOrPath);

using MissingPictureObserver = std::function<void(const std::string& name)>;

// A missing picture leaves no trace in the log; this lets a test or a tool learn of it. Returns the observer
// that it replaces.
MissingPictureObserver setMissingPictureObserver(MissingPictureObserver observer);
void reportMissingPicture(const std::string& name);

}  // namespace utils
