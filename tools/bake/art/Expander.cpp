/*
 * Turns a picture's description into one flat SVG document by walking its elements recursively.
 * Built-in elements steer the walk, SVG elements are copied with their formulas worked out, and
 * any other name is a call of a template from the catalogue. Two things travel with the walk: a
 * scope of variables, and the instance that gives ids their suffix and knows how to emit the
 * caller's children. Output is appended to one string in drawing order, while gradients collect in
 * another that goes into the defs at the front.
 */
#include "tools/bake/art/Expander.h"

#include <functional>
#include <set>
#include <stdexcept>

#include "tools/bake/art/Box.h"
#include "tools/bake/art/Fonts.h"
#include "tools/bake/base/Colour.h"
#include "tools/bake/base/Files.h"
#include "tools/bake/base/Functions.h"

namespace bake {
namespace {

// Bounds the recursion, so that a template that uses itself ends in an error and not in a stack
// overflow.
constexpr int kDeepestNesting = 40;

const std::set<std::string> kSvgElements = {
    "circle", "clipPath", "defs",   "ellipse", "filter",  "g",        "line",           "linearGradient",
    "marker", "mask",     "path",   "pattern", "polygon", "polyline", "radialGradient", "rect",
    "stop",   "svg",      "symbol", "text",    "tspan",   "use"};

// Only these attributes are read as colours or gradients; the others pass through as text.
const std::set<std::string> kPaintAttributes = {"fill", "stroke", "stop-color", "flood-color"};

/// The element and geometry behind each gradient function.
const std::map<std::string, std::pair<std::string, std::string>> kGradients = {
    {"grad", {"linearGradient", R"(x2="0" y2="1")"}},
    {"hgrad", {"linearGradient", ""}},
    {"dgrad", {"linearGradient", R"(y2="1")"}},
    {"radial", {"radialGradient", ""}},
    {"ball", {"radialGradient", R"(cx=".36" cy=".3" r=".8")"}},
};

bool isSvgElement(const std::string& name) {
    // The renderer knows no feDropShadow, and would silently leave out whatever uses it.
    if (name == "feDropShadow") throw std::runtime_error("use <shadow> in place of feDropShadow");
    // Filter steps are recognised by their form, fe and then a capital, as in feGaussianBlur, so
    // they need no entries in the list.
    const bool isFilterStep = name.size() > 2 && name.starts_with("fe") && std::isupper(name[2]);
    return isFilterStep || kSvgElements.contains(name);
}

// Removes the setting as it reads it, so that what remains can be passed on as plain attributes.
std::string take(Settings& settings, const std::string& name) {
    const auto node = settings.extract(name);
    if (!node) throw std::runtime_error("the attribute '" + name + "' is missing");
    return node.mapped();
}

/// One use of a template.
struct Instance {
    std::string idSuffix;  ///< Keeps its ids apart from those of every other use.
    const Scope& pictureVariables;
    // Draws what the caller wrote inside the call, in an area of the given extent.
    std::function<void(Extent)> emitChildren;
    bool hasEmittedChildren = false;
};

class Expander {
public:
    struct Place {
        Scope& scope;
        Instance& instance;

        // Read from the scope at each call, so both variables must be set before any content is
        // emitted, as emitInstance does.
        Extent extent() const { return {toNumber(*scope.find("w")), toNumber(*scope.find("h"))}; }
    };
    using Handler = void (Expander::*)(const TiXmlElement&, Place);
    static const std::map<std::string, Handler> kBuiltIns;

    Expander(const Catalogue& catalogue, Typeset typeset) : m_catalogue(catalogue), m_typeset(typeset) {}

    // The picture is emitted first, because the definitions that are written ahead of it are only
    // found on the way. The strings keep growing, so an expander serves for one run.
    std::string run(const Picture& picture) {
        emitPicture(picture, {extentOf(picture), ""});
        return R"(<svg xmlns="http://www.w3.org/2000/svg" color-interpolation-filters="sRGB" )"
               R"(stroke-linejoin="round" stroke-linecap="round" width=")" +
               std::to_string(picture.size.width) + "\" height=\"" + std::to_string(picture.size.height) +
               "\"><defs>" + m_definitions + "</defs>" + m_svg + "</svg>";
    }

private:
    static Extent extentOf(const Picture& picture) {
        return {1.0 * picture.size.width, 1.0 * picture.size.height};
    }

    static void setExtent(Scope& scope, Extent extent) {
        scope.set("w", extent.width);
        scope.set("h", extent.height);
    }

    static Settings attributesOf(const TiXmlElement& element, const Scope& scope) {
        Settings settings;
        for (const TiXmlAttribute* attribute = element.FirstAttribute(); attribute;
             attribute = attribute->Next()) {
            settings[attribute->NameTStr()] = interpolate(attribute->ValueStr(), scope);
        }
        return settings;
    }

    // Built-ins are looked up first, then SVG names, and what is left must be a template. Text is
    // escaped after its formulas are worked out, and nodes that are neither text nor element, such
    // as comments, leave nothing behind.
    void emitContent(const TiXmlElement& parent, Place place) {
        for (const TiXmlNode* node = parent.FirstChild(); node; node = node->NextSibling()) {
            if (node->ToText()) m_svg += escapeXml(interpolate(node->ValueStr(), place.scope));
            if (!node->ToElement()) continue;
            const auto builtIn = kBuiltIns.find(node->ValueStr());
            const Handler handler = builtIn != kBuiltIns.end()       ? builtIn->second
                                    : isSvgElement(node->ValueStr()) ? &Expander::emitSvg
                                                                     : &Expander::emitTemplate;
            (this->*handler)(*node->ToElement(), place);
        }
    }

    void emitSvg(const TiXmlElement& element, Place place) {
        openTag(element.ValueStr(), attributesOf(element, place.scope), place);
        emitContent(element, place);
        m_svg += "</" + element.ValueStr() + ">";
    }

    void openTag(const std::string& name, const Settings& attributes, Place place) {
        m_svg += "<" + name;
        for (const auto& [key, value] : attributes)
            m_svg += " " + key + "=\"" + escapeXml(resolve(key, value, place)) + "\"";
        m_svg += ">";
    }

    // Gives an attribute its final value. In the instance with suffix -3 the id clip becomes
    // clip-3, and both #clip and url(#clip) follow it, so two uses of one template never share an
    // id.
    std::string resolve(const std::string& key, std::string value, Place place) {
        if (key == "id" || (key == "href" && value.starts_with('#'))) return value + place.instance.idSuffix;
        // The suffix goes in front of the closing bracket, which has to be the last character.
        if (value.starts_with("url(#")) return value.insert(value.size() - 1, place.instance.idSuffix);
        if (!kPaintAttributes.contains(key) || value == "none") return value;
        // Gradient ids get no suffix, since one definition serves every instance that uses the
        // same paint.
        if (value.starts_with(kGradientMark)) return "url(#" + defineGradient(value) + ")";
        return Colour::parse(value, place.scope).hex();
    }

    std::string defineGradient(const std::string& paint) {
        // Equal paints share one gradient, and the number is the count before insertion, so the
        // first is paint0. Ids from templates end in a dash and a number, so they cannot clash
        // with these.
        const auto [known, isNew] =
            m_gradientIds.try_emplace(paint, "paint" + std::to_string(m_gradientIds.size()));
        if (!isNew) return known->second;
        const std::vector<std::string> parts = words(paint.substr(kGradientMark.size()));
        // The first word names the gradient function and the rest are its colours. A name without
        // an entry in the table throws.
        const auto& [element, geometry] = kGradients.at(parts.front());
        m_definitions += "<" + element + " id=\"" + known->second + "\" " + geometry + ">";
        for (size_t i = 1; i < parts.size(); ++i) {
            // Spreads the stops evenly from 0 to 1: three colours make four parts, so the offsets
            // are 0/2, 1/2 and 2/2.
            m_definitions += "<stop offset=\"" + fromNumber((i - 1.0) / (parts.size() - 2)) +
                             "\" stop-color=\"" + parts[i] + "\"/>";
        }
        m_definitions += "</" + element + ">";
        return known->second;
    }

    void emitTemplate(const TiXmlElement& call, Place caller) {
        const auto found = m_catalogue.templates.find(call.ValueStr());
        if (found == m_catalogue.templates.end())
            throw std::runtime_error("unknown template '" + call.ValueStr() + "'");
        const TiXmlElement& root = found->second.root;
        // Arguments are worked out in the caller's scope, before the template has one of its own.
        const Settings arguments = attributesOf(call, caller.scope);
        for (const auto& [name, value] : arguments) {
            // An argument must either place the box or be declared on the template's root, so a
            // misspelt name is an error and is not silently ignored.
            if (isBoxSetting(name) || root.Attribute(name)) continue;
            throw std::runtime_error("'" + call.ValueStr() + "' has no parameter '" + name + "' (given " +
                                     value + ")");
        }

        const Box box = placeBox(arguments, caller.extent(), viewBoxOf(root));
        // The children belong to the caller: they see its variables and keep its id suffix,
        // wherever the template puts them. Only w and h are replaced, by the extent of the place
        // where they land. The function refers to the caller's scope, which stays alive while the
        // template is emitted.
        Instance instance{nextIdSuffix(), caller.instance.pictureVariables, [&](Extent extent) {
                              Scope scope(&caller.scope);
                              setExtent(scope, extent);
                              emitContent(call, {scope, caller.instance});
                          }};
        emitInstance(root, arguments, box, instance);
    }

    static std::optional<Extent> viewBoxOf(const TiXmlElement& root) {
        if (!root.Attribute("viewBox")) return std::nullopt;
        const std::vector<std::string> numbers = words(root.Attribute("viewBox"));
        // The origin must be 0 0, because the placing takes only a width and a height and centres
        // the content on half of each.
        if (numbers.size() != 4 || numbers[0] != "0" || numbers[1] != "0") {
            throw std::runtime_error("a viewBox must read \"0 0 width height\"");
        }
        return Extent{toNumber(numbers[2]), toNumber(numbers[3])};
    }

    void emitInstance(const TiXmlElement& root, const Settings& arguments, const Box& box,
                      Instance& instance) {
        // The count goes down again only on a normal return. An exception ends the whole
        // expansion, so it needs no unwinding.
        if (++m_depth > kDeepestNesting) throw std::runtime_error("a template or picture uses itself");
        // The new scope rests on the picture's variables and not on the caller's, so a template
        // sees from its caller only what it is given as arguments.
        Scope scope(&instance.pictureVariables);
        setExtent(scope, box.inside);
        for (const TiXmlAttribute* parameter = root.FirstAttribute(); parameter;
             parameter = parameter->Next()) {
            const auto given = arguments.find(parameter->NameTStr());
            // Given values were worked out by the caller and are taken as they are. Defaults are
            // worked out here in the order they are written, so one may use w, h and the
            // parameters before it.
            scope.set(parameter->NameTStr(),
                      given != arguments.end() ? given->second : interpolate(parameter->ValueStr(), scope));
        }
        m_svg += "<g" + box.attributes + ">";
        emitContent(root, {scope, instance});
        // A template that has not placed its children gets them on top of its own content, over
        // its full extent. This also holds when its children element sits in a condition that was
        // false.
        if (!instance.hasEmittedChildren) instance.emitChildren(box.inside);
        m_svg += "</g>";
        --m_depth;
    }

    void emitPicture(const Picture& picture, const Box& box) {
        // A picture takes no arguments and no children, and sees its own variables even when it is
        // drawn inside another picture.
        Instance instance{nextIdSuffix(), picture.variables, [](Extent) {}};
        emitInstance(picture.body, {}, box, instance);
    }

    void onPicture(const TiXmlElement& element, Place place) {
        Settings settings = attributesOf(element, place.scope);
        const std::string name = take(settings, "of");
        // A name may be written as a file: shop/hero.png is looked up as hero.
        const auto found =
            m_catalogue.picturesByName.find(name.ends_with(".png") ? fs::path(name).stem().string() : name);
        if (found == m_catalogue.picturesByName.end())
            throw std::runtime_error("unknown picture '" + name + "'");
        // The picture's size acts as its view box, so it keeps its own coordinates and is scaled
        // as a whole.
        emitPicture(*found->second, placeBox(settings, place.extent(), extentOf(*found->second)));
    }

    void onChildren(const TiXmlElement&, Place place) {
        // Set before the children are emitted, this stops emitInstance from adding them a second
        // time at the end. Inside a loop they are drawn once for each pass.
        place.instance.hasEmittedChildren = true;
        place.instance.emitChildren(place.extent());
    }

    // Sets variables in the current scope, so they hold for what follows in it. Attributes are
    // handled one by one, and a later one can use those before it.
    void onLet(const TiXmlElement& element, Place place) {
        for (const TiXmlAttribute* attribute = element.FirstAttribute(); attribute;
             attribute = attribute->Next()) {
            place.scope.set(attribute->NameTStr(), interpolate(attribute->ValueStr(), place.scope));
        }
    }

    void onIf(const TiXmlElement& element, Place place) {
        Settings settings = attributesOf(element, place.scope);
        // The content shares the surrounding scope, so a variable set inside the condition remains
        // known after it.
        if (isTrue(take(settings, "test"))) emitContent(element, place);
    }

    void onFor(const TiXmlElement& element, Place place) {
        const Settings settings = attributesOf(element, place.scope);
        // The single attribute carries both the variable's name and its list, so there must be
        // exactly one.
        if (settings.size() != 1) throw std::runtime_error("a loop reads <for name=\"list\">");
        for (const std::string& item : expandList(settings.begin()->second)) {
            // Each pass has a scope of its own, so variables set in one pass are gone in the next.
            Scope scope(&place.scope);
            scope.set(settings.begin()->first, item);
            emitContent(element, {scope, place.instance});
        }
    }

    void onLettering(const TiXmlElement& element, Place place) {
        // Counted before the early return, so the number is right whichever way the lettering is
        // set.
        ++m_letterings;
        if (m_typeset == Typeset::Unlettered) return;
        Settings settings = attributesOf(element, place.scope);
        const Extent extent = place.extent();
        if (m_typeset == Typeset::Fully) {
            // The words become the outline of a path. Taking each setting out leaves only true SVG
            // attributes, such as the fill, for the tag. In the mode that keeps names, all
            // settings stay as written and no outline is made.
            settings["d"] = outlineOf({take(settings, "text"), take(settings, "face"),
                                       take(settings, "align"), toNumber(take(settings, "font")),
                                       extent.width, extent.height, toNumber(take(settings, "padding"))});
        }
        emitWithin("path", std::move(settings), place);
    }

    void onEmojiImage(const TiXmlElement& element, Place place) {
        Settings settings = attributesOf(element, place.scope);
        // With names only, the glyph stays in the tag in place of the picture, so the text still
        // tells one emoji from another.
        if (m_typeset != Typeset::NamesOnly) settings["href"] = emojiPicture(take(settings, "glyph"));
        emitWithin("image", std::move(settings), place);
    }

    void emitWithin(const std::string& name, Settings attributes, Place place) {
        // The element's size is that of the surrounding extent and replaces a width or height
        // written on it.
        attributes["width"] = fromNumber(place.extent().width);
        attributes["height"] = fromNumber(place.extent().height);
        openTag(name, attributes, place);
        m_svg += "</" + name + ">";
    }

public:
    int letterings() const { return m_letterings; }

private:
    // Every use of a template or picture draws a new number. The order of the walk is fixed, so
    // the same input gives the same ids and thus the same text.
    std::string nextIdSuffix() { return "-" + std::to_string(m_instanceCount++); }

    const Catalogue& m_catalogue;
    Typeset m_typeset;
    std::string m_svg;
    std::string m_definitions;
    std::map<std::string, std::string> m_gradientIds;
    int m_instanceCount = 0;
    int m_depth = 0;
    int m_letterings = 0;
};

// The names here win over templates, as emitContent looks in this table first.
const std::map<std::string, Expander::Handler> Expander::kBuiltIns = {
    {"picture", &Expander::onPicture},
    {"children", &Expander::onChildren},
    {"let", &Expander::onLet},
    {"if", &Expander::onIf},
    {"lettering", &Expander::onLettering},
    {"for", &Expander::onFor},
    {"emojiImage", &Expander::onEmojiImage},
};

}  // namespace

std::string expandPicture(const Picture& picture, const Catalogue& catalogue, Typeset typeset) {
    return Expander(catalogue, typeset).run(picture);
}

// Runs a whole expansion and counts, so lettering inside nested templates and pictures is found,
// and lettering in a false condition is not. Names are enough for this, so no outlines or emoji
// pictures are made. Mistakes in the picture throw here as well.
bool hasLettering(const Picture& picture, const Catalogue& catalogue) {
    Expander expander(catalogue, Typeset::NamesOnly);
    expander.run(picture);
    return expander.letterings() > 0;
}

// Tells which names a template could never be called by, because emitContent would take them for a
// built-in or an SVG element. For feDropShadow it throws instead of answering.
bool isReservedElement(const std::string& name) {
    return isSvgElement(name) || Expander::kBuiltIns.contains(name);
}

}  // namespace bake
