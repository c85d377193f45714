// Packs the frames of a sheet into one texture, or into several when one cannot hold them or when the sheet
// holds animations.
#pragma once

#include <functional>

#include "tools/bake/art/Bitmap.h"
#include "tools/bake/art/Catalogue.h"

namespace bake {

struct Page {
    struct Slot {
        Frame frame;
        int x;
        int y;
    };

    Size size;
    std::vector<Slot> slots;

    /// `furtherPages` are the property lists to be loaded along with this one.
    std::string plist(const std::string& textureName, const std::vector<std::string>& furtherPages) const;
    Bitmap compose(const std::function<Bitmap(const Picture&)>& draw) const;
};

std::vector<Page> packPages(std::vector<Frame> frames);
/// Keeps each animation on one page, and gives the pages no more than about a mebipixel each unless one
/// animation alone needs more, so that showing an animation decodes little besides its own frames.
std::vector<Page> packPages(std::vector<Frame> frames, const std::vector<Animation>& animations);

}  // namespace bake
