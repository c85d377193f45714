// Everything the art recipes and templates of all features describe, before any of it is drawn.
#pragma once

#include <tinyxml.h>

#include <deque>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "tools/bake/base/Formula.h"
#include "tools/bake/base/Strings.h"

namespace bake {

using Settings = std::map<std::string, std::string>;

/// SVG with formulas. The attributes of the root are the parameters, with their defaults.
struct Template {
    std::string origin;
    TiXmlElement root;
};

struct Picture {
    std::string name;
    std::string origin;
    std::string feature;
    std::string home;  ///< The sheet or folder it is baked into.
    Size size;
    TiXmlElement body;
    Scope variables;  ///< What tells it from the others of its family or animation.
    bool isSample;    ///< Only ever shown on contact sheets.
    Size corner;      ///< Of a picture that is cut into stretchable pieces.
    std::string key;  ///< Its name in the cache, known once all templates are.
    /// Where its captions draw, in pixels from its top left: none where it has none. Known once it is drawn.
    struct Words {
        int x = 0;
        int y = 0;
        Size size;
    } words;

    std::string where() const { return origin + ": " + name; }
};

/// A named rectangle of a picture: all of it, unless it is a stretchable piece.
struct Frame {
    std::string name;
    const Picture* picture;
    Size size;
    int x = 0;
    int y = 0;
};

struct Animation {
    std::string name;
    std::string origin;
    double delay;
    bool flipX;
    bool flipY;
    std::vector<std::string> frames;
};

struct Sheet {
    std::vector<Frame> frames;
    /// The animation file that loads the sheet; the others are loaded at start-up.
    std::string animationFile;
    std::vector<Animation> animations;
};

struct Emitter {
    std::string path;
    const Picture* texture;
    Settings settings;
};

/// The one sheet from which the widget library takes stretchable pieces.
inline constexpr const char* kPieceSheet = "picture/ui/splice/splice";

/// Paths are from the baked folder; those of sheets have no extension.
struct Catalogue {
    Scope palette;
    std::map<std::string, Template> templates;
    std::deque<Picture> pictures;
    std::map<std::string, const Picture*> picturesByName;
    std::map<std::string, Sheet> sheets;
    std::map<std::string, const Picture*> images;
    std::vector<Emitter> emitters;
};

}  // namespace bake
