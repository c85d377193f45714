/*
 * Parses the layer notation from left to right into a TinyXML tree. parseLayers supplies the usual
 * template's name where none is given, then takes one layer or one stretch of inline SVG at a
 * time, each step shortening the same view of the text. Layers joined by "+" become siblings,
 * while "|" puts everything so far inside the next layer.
 */
#include "tools/bake/art/Layers.h"

#include <cctype>
#include <stdexcept>

#include "tools/bake/base/Strings.h"

namespace bake {
namespace {

// Takes its view by value, so looking ahead consumes nothing of the caller's text.
bool startsLayer(std::string_view rest) {
    const std::string word = takeWord(rest);
    return !word.empty() && !asSetting(word) &&
           (std::isalpha(static_cast<unsigned char>(word[0])) || word[0] == '=');
}

void setArgument(TiXmlElement& layer, const std::string& word) {
    const auto isAscii = [](unsigned char c) { return c < 0x80; };
    if (const auto setting = asSetting(word)) {
        layer.SetAttribute(setting->first, setting->second);
    } else if (word.starts_with('"')) {
        layer.SetAttribute("text", unquote(word));
    } else {
        // The last byte decides, because a keycap emoji begins with a plain digit but ends in a
        // non-ASCII character.
        layer.SetAttribute(isAscii(word.back()) ? "color" : "glyph", word);
    }
}

bool endsLayer(std::string_view rest) {
    // A joint needs a blank after it, so a word such as "+5" is still an argument.
    return rest.empty() || rest.starts_with("+ ") || rest.starts_with("| ") || rest.starts_with('<');
}

TiXmlElement takeLayer(std::string_view& rest) {
    if (!startsLayer(rest))
        throw std::runtime_error("a template's name must come before: " + std::string(rest));
    const std::string name = takeWord(rest);
    TiXmlElement layer(name.starts_with('=') ? "picture" : name);
    // "=coin" becomes a picture element whose "of" is "coin".
    if (name.starts_with('=')) layer.SetAttribute("of", name.substr(1));
    while (!endsLayer(rest)) setArgument(layer, takeWord(rest));
    return layer;
}

void adoptChildren(TiXmlElement& parent, const TiXmlElement& from) {
    // InsertEndChild stores a copy, so `from` keeps its own children.
    for (const TiXmlNode* child = from.FirstChild(); child; child = child->NextSibling())
        parent.InsertEndChild(*child);
}

/// Inline SVG reaches to the last '>', which leaves room for more layers after it.
TiXmlElement takeMarkup(std::string_view& rest) {
    // Without any '>', all of the rest is taken as markup.
    const std::string markup(rest.substr(0, std::min(rest.rfind('>'), rest.size() - 1) + 1));
    rest.remove_prefix(std::min(rest.find_first_not_of(' ', markup.size()), rest.size()));
    return parseXml("<svg>" + markup + "</svg>");
}

}  // namespace

TiXmlElement parseLayers(std::string_view layers, const std::string& usualLayer) {
    const bool isComplete = startsLayer(layers) || layers.starts_with('<');
    const std::string text = trim((isComplete ? "" : usualLayer + " ") + std::string(layers));
    if (text.empty()) throw std::runtime_error("nothing to draw");

    TiXmlElement body("svg");
    for (std::string_view rest = text; !rest.empty();) {
        // endsLayer also stops at '<', which is no joint and must stay in place for takeMarkup.
        const std::string joint = endsLayer(rest) && !rest.starts_with('<') ? takeWord(rest) : "+";
        if (rest.starts_with('<')) {
            adoptChildren(body, takeMarkup(rest));
            continue;
        }
        TiXmlElement layer = takeLayer(rest);
        // "a + b | c + d" gives c, holding a and b, followed by d. The body has to be emptied
        // because the layer holds copies.
        if (joint == "|") {
            adoptChildren(layer, body);
            body.Clear();
        }
        body.InsertEndChild(layer);
    }
    return body;
}

TiXmlElement parseXml(const std::string& text) {
    // Formulas and captions may use a bare ampersand, which the parser would drop.
    std::string escaped = text;
    // "&amp;" and "&#x1F;" are left alone, while "a && b" becomes "a &amp;&amp; b". The search
    // resumes after each ampersand, so an inserted one is not escaped again.
    for (size_t at = escaped.find('&'); at != std::string::npos; at = escaped.find('&', at + 1)) {
        const size_t end = escaped.find_first_not_of("#0123456789abcdefghijklmnopqrstuvwxyzABCDEF", at + 1);
        if (end == std::string::npos || escaped[end] != ';') escaped.insert(at + 1, "amp;");
    }
    TiXmlDocument document;
    document.Parse(escaped.c_str(), nullptr, TIXML_ENCODING_UTF8);
    if (document.Error() || !document.RootElement()) {
        throw std::runtime_error("bad SVG at line " + std::to_string(document.ErrorRow()) + ", column " +
                                 std::to_string(document.ErrorCol()) + ": " + document.ErrorDesc());
    }
    // Returned as a deep copy, since the document and its nodes end here.
    return *document.RootElement();
}

}  // namespace bake
