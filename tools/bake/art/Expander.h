// Turns a picture's recipe into plain SVG: fills in formulas, unrolls loops and inserts templates.
#pragma once

#include <string>

#include "tools/bake/art/Catalogue.h"

namespace bake {

enum class Typeset {
    Fully,
    /// Captions and emoji are only named. That is quick, and enough to tell whether a picture has changed.
    NamesOnly,
    /// As Fully, without the captions: what the picture shows round its words.
    Unlettered,
};

std::string expandPicture(const Picture& picture, const Catalogue& catalogue, Typeset typeset);
/// Whether the picture draws a caption.
bool hasLettering(const Picture& picture, const Catalogue& catalogue);

/// Whether SVG or the baker already gives an element of this name a meaning.
bool isReservedElement(const std::string& name);

}  // namespace bake
