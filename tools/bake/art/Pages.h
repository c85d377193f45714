// Packs the frames of a sheet into one texture, or into several when one cannot hold them.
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

}  // namespace bake
