// Reads the drawing part of a recipe, `button "Buy" + emoji 💰 size=30 | shadow`, into the elements
// that a template would use to say the same.
#pragma once

#include <tinyxml.h>

#include <string>
#include <string_view>

namespace bake {

/// An `<svg>` element around the layers. A first layer that names no template uses `usualLayer`.
TiXmlElement parseLayers(std::string_view layers, const std::string& usualLayer);

/// The root element of a document. Throws when it is not well formed.
TiXmlElement parseXml(const std::string& text);

}  // namespace bake
