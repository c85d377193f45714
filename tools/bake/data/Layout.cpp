/*
 * Turns an indented list of widgets into a JSON tree. readLayout finds each line's parent by its
 * indent, buildElement reads the line's words in order, and setMember checks and converts each
 * member. Errors are filed per line, so one bad line does not hide the next.
 */
#include "tools/bake/data/Layout.h"

#include <map>

#include "tools/bake/base/Strings.h"
#include "tools/bake/data/Json.h"

namespace bake {
namespace {

enum StateBit { kClick = 1, kMove = 2, kVisible = 4, kFlipX = 8, kFlipY = 16, kEnabled = 32 };

// How one keyword of the layout text becomes an element. The defaults are written in the same
// syntax as the line itself.
struct WidgetKind {
    const char* type;
    const char* bareWordMember;  ///< The member that a word without `key=` sets.
    const char* defaults;
};

const std::map<std::string, WidgetKind> kKinds = {
    {"widget", {"Widget", nullptr, "anchor=0,0"}},
    {"image", {"Image", "image", "anchor=50,50"}},
    {"button", {"Button", "image", "anchor=50,50 click"}},
    {"nine", {"SpliceImage", "image", "anchor=50,50 ptype=-1"}},
    {"text", {"FontText", "key", "anchor=50,50 key=white_1 fontsize=24"}},
};

/// Each flag turns over one bit of a visible, enabled widget.
const std::map<std::string, int> kFlags = {{"click", kClick}, {"move", kMove},   {"hidden", kVisible},
                                           {"flipx", kFlipX}, {"flipy", kFlipY}, {"disabled", kEnabled}};
// 4 + 32 = 36. Flags are applied by exclusive or: click gives 37, hidden gives 32.
constexpr int kPlainState = kVisible | kEnabled;

const std::set<std::string> kNumberMembers = {"ptype",  "fontsize", "width", "ralign",
                                              "rscale", "rotation", "zorder"};
const std::set<std::string> kPairMembers = {"pos", "rpos", "anchor", "size"};

void setMember(Json::Value& element, const std::string& member, const std::string& value) {
    if (kNumberMembers.contains(member)) {
        element[member] = static_cast<int>(toNumber(value));
    } else if (kPairMembers.contains(member)) {
        // The brackets make a JSON array of the pair, so "50,50" becomes [50,50].
        element[member] = parseJson("[" + value + "]");
    } else if (member == "image" || member == "disableImage") {
        // Reads the element's type, which must therefore be set before any image. A nine keeps its
        // name as written; elsewhere "door" becomes "door.png" and "door.jpg" stays.
        const bool isWhole = element["type"] == "SpliceImage" || fs::path(value).has_extension();
        element[member] = isWhole ? value : value + ".png";
    } else if (member == "key" || member == "text") {
        element[member] = value;
    } else {
        throw std::runtime_error("unknown setting '" + member + "'");
    }
}

Json::Value buildElement(std::string_view line) {
    const auto kind = kKinds.find(takeWord(line));
    if (kind == kKinds.end()) throw std::runtime_error("expected widget, image, button, nine or text");
    Json::Value element;
    element["type"] = kind->second.type;
    element["name"] = takeWord(line);

    int flags = 0;
    // The defaults come first so that the line's own words overwrite them: in a text, a bare 32
    // replaces fontsize=24.
    for (const std::string& word : words(kind->second.defaults + (" " + std::string(line)))) {
        // The order of these tests matters. Quoted text comes before sizes and positions because
        // it may hold an x or a comma, and flags come before the bare word, so an image called
        // click needs image=click.
        if (const auto setting = asSetting(word)) {
            setMember(element, setting->first, setting->second);
        } else if (word.starts_with('"')) {
            setMember(element, "text", unquote(word));
        } else if (const auto size = asSize(word)) {
            setMember(element, "size", std::to_string(size->width) + "," + std::to_string(size->height));
        } else if (word.find(',') != std::string::npos) {
            setMember(element, "pos", word);
        } else if (asNumber(word)) {
            setMember(element, "fontsize", word);
        } else if (kFlags.contains(word)) {
            // Collected with or, so a button that repeats its default click still has it on.
            flags |= kFlags.at(word);
        } else {
            // A widget has no bare word member, so a stray word foo is passed as the member name
            // and the error reads unknown setting 'foo'.
            setMember(element, kind->second.bareWordMember ? kind->second.bareWordMember : word, word);
        }
    }
    element["state"] = kPlainState ^ flags;
    return element;
}

}  // namespace

Json::Value readLayout(const SourceFile& file, Problems& problems) {
    Json::Value document;
    document["type"] = "Form";
    document["name"] = file.stem() + ".tui";
    // Every sheet is loaded at start-up; the member only marks the document element.
    document["plists"] = Json::arrayValue;

    // The chain of elements that the next line may belong to, outermost first. With indents 0, 2,
    // 2 the second 2 closes the first, and both become children of the 0.
    std::vector<std::pair<size_t, Json::Value*>> open;
    for (const SourceLine& line : file.lines()) {
        problems.guard(line.origin, [&] {
            while (!open.empty() && open.back().first >= line.indent) open.pop_back();
            Json::Value& parent = open.empty() ? document : *open.back().second;
            // A line that fails is not opened, so the lines indented below it are still checked,
            // under the nearest open element. The pointer stays valid because JsonCpp keeps array
            // elements in map nodes, which do not move when siblings are appended.
            open.emplace_back(line.indent, &parent["children"].append(buildElement(line.text)));
        });
    }
    return document;
}

}  // namespace bake
