/*
 * Turns the statements of a recipe into pictures, frames, animations, emitters and templates in
 * the shared catalogue. RecipeReader::read looks up the first word of a statement and calls its
 * handler, which takes further words off the front of m_rest in a fixed order: name, size,
 * settings; what remains describes the layers. A name may stand for a family, and the handler then
 * repeats its work for each member with that member's variables. Pictures are created in
 * addPicture, and addFrame or addImage then files them under a sheet or a path. The target, home
 * and defaults last from one statement to the next, so the order of lines matters.
 */
#include "tools/bake/art/Recipes.h"

#include <array>

#include "tools/bake/art/Box.h"
#include "tools/bake/art/Expander.h"
#include "tools/bake/art/Layers.h"

namespace bake {
namespace {

constexpr int kLargestSide = 4000;
constexpr Size kParticleSize{32, 32};
constexpr const char* kParticleLayer = "spark";

// The widget library finds pieces by these endings, row by row from the top left.
constexpr const char* kNinePieces =
    "zuoshang,shangzhong,youshang,zuozhong,zhong,youzhong,zuoxia,xiazhong,youxia";
constexpr const char* kThreePieces = "zuo,zhong,you";

/// One picture of a family such as `star_{n=1..5}`.
struct Member {
    std::string name;
    Scope variables;
};

// Expands the first brace and calls itself for the rest, so the leftmost list varies slowest:
// `a_{x=1,2}_{y=3,4}` gives a_1_3, a_1_4, a_2_3, a_2_4.
std::vector<Member> membersOf(const Member& family) {
    const size_t open = family.name.find('{');
    if (open == std::string::npos) return {family};
    const size_t close = family.name.find('}', open);
    const auto setting = asSetting(family.name.substr(open + 1, close - open - 1));
    if (!setting) throw std::runtime_error("a family reads name_{variable=list}");

    std::vector<Member> members;
    int index = 0;
    for (const std::string& item : expandList(setting->second)) {
        Member member = family;
        member.name.replace(open, close - open + 1, item);
        // `i` counts from 0 whatever the items are: for `star_{n=1..5}` the first member has n=1
        // and i=0.
        member.variables.set("i", index++);
        member.variables.set(setting->first, item);
        for (Member& inner : membersOf(member)) members.push_back(std::move(inner));
    }
    return members;
}

std::string withoutEnding(std::string text, std::string_view ending) {
    // One ending at most is removed, and an empty ending leaves the text as it is, which
    // bakedPath's default relies on.
    if (text.ends_with(ending)) text.resize(text.size() - ending.size());
    return text;
}

/// Paths may be pasted as the game writes them.
std::string bakedPath(const std::string& path, std::string_view extension = "") {
    constexpr std::string_view kRoot = "datas/";
    // Both parts are optional: with ".plist", `datas/ui/shop.plist` and `ui/shop` both give
    // `ui/shop`.
    return withoutEnding(path.starts_with(kRoot) ? path.substr(kRoot.size()) : path, extension);
}

std::optional<Size> takeSize(std::string_view& rest) {
    // Reads ahead on a copy, so a word that is no size stays in `rest` for whoever reads next.
    std::string_view after = rest;
    const auto size = asSize(takeWord(after));
    if (size) rest = after;
    return size;
}

/// The `key=value` words before the first layer, in their order.
std::vector<std::pair<std::string, std::string>> takeSettings(std::string_view& rest) {
    std::vector<std::pair<std::string, std::string>> settings;
    // `rest` moves on only after a word has proved to be a setting; the word that ends the loop is
    // still there for the layers.
    for (std::string_view after = rest; !rest.starts_with('<'); rest = after) {
        const auto setting = asSetting(takeWord(after));
        if (!setting) break;
        settings.push_back(*setting);
    }
    return settings;
}

/// The settings of a statement laid over its `defaults`, which also name all that it may have.
Settings takeOptions(std::string_view& rest, Settings defaults) {
    // A name given twice keeps its last value. For `nine`, `corner=12` passes because the defaults
    // hold `corner`, while `cap=12` throws.
    for (const auto& [name, value] : takeSettings(rest)) {
        if (!defaults.contains(name)) throw std::runtime_error("unknown option '" + name + "'");
        defaults[name] = value;
    }
    return defaults;
}

// The attributes of the root element are the template's parameters, so they are checked here for
// names that already have a meaning where a template is placed. Nothing is stored until the checks
// have passed.
void addTemplate(Catalogue& catalogue, const std::string& name, const Template& added) {
    if (isReservedElement(name)) throw std::runtime_error("'" + name + "' cannot be a template's name");
    for (const TiXmlAttribute* parameter = added.root.FirstAttribute(); parameter;
         parameter = parameter->Next()) {
        if (!isBoxSetting(parameter->NameTStr())) continue;
        throw std::runtime_error("'" + parameter->NameTStr() +
                                 "' places templates and cannot be a parameter");
    }
    // The first definition stays in the catalogue; its origin goes into the message.
    const auto [known, isNew] = catalogue.templates.try_emplace(name, added);
    if (!isNew)
        throw std::runtime_error("the template '" + name + "' is already defined in " + known->second.origin);
}

/// Reads the statements of one file, keeping the target and the defaults that they set for those below.
class RecipeReader {
public:
    // Until a line sets another target, pictures go to a sheet named after the feature: `shop`
    // gives `picture/ui/shop/shop`.
    RecipeReader(Catalogue& catalogue, const std::string& feature)
        : m_catalogue(catalogue), m_feature(feature), m_home("picture/ui/" + feature + "/" + feature) {}

    void read(const SourceLine& statement) {
        static const std::map<std::string, void (RecipeReader::*)()> kKeywords = {
            {"sheet", &RecipeReader::onSheet},
            {"folder", &RecipeReader::onFolder},
            {"animations", &RecipeReader::onAnimations},
            {"samples", &RecipeReader::onSamples},
            {"default", &RecipeReader::onDefault},
            {"let", &RecipeReader::onLet},
            {"define", &RecipeReader::onDefine},
            {"nine", &RecipeReader::onNine},
            {"three", &RecipeReader::onThree},
            {"piece", &RecipeReader::onPiece},
            {"anim", &RecipeReader::onAnim},
            {"particles", &RecipeReader::onParticles},
        };
        m_origin = statement.origin;
        // m_rest is a view into the statement's text, so it must not be used once that statement
        // is gone.
        m_rest = statement.text;
        const std::string first = takeWord(m_rest);
        const auto keyword = kKeywords.find(first);
        // A first word that is no keyword is taken as a picture's name. A new keyword therefore
        // takes that name away from pictures.
        keyword != kKeywords.end() ? (this->*keyword->second)() : onPicture(first);
    }

private:
    enum class Target { Sheet, Folder, Animations, Samples };

    void aimAt(Target target, std::string home) {
        m_target = target;
        m_home = std::move(home);
    }
    void onSheet() { aimAt(Target::Sheet, bakedPath(takeWord(m_rest), ".plist")); }
    // The closing slash goes because onPicture puts its own between folder and name.
    void onFolder() { aimAt(Target::Folder, withoutEnding(bakedPath(takeWord(m_rest)), "/")); }
    void onSamples() { aimAt(Target::Samples, "samples"); }

    void onAnimations() {
        const std::string path = bakedPath(takeWord(m_rest), ".xml");
        aimAt(Target::Animations, path + "_frames");
        // For `hero.xml` the frames go to the sheet `hero_frames`. Naming the sheet here creates
        // its entry even if no frame follows, and needs the home that aimAt has just set.
        m_catalogue.sheets[m_home].animationFile = path + ".xml";
    }

    void onDefault() {
        // Both defaults are replaced together: a line without a size clears the earlier one. The
        // layer text is copied into a string because it outlives this statement.
        m_usualSize = takeSize(m_rest);
        m_usualLayer = m_rest;
    }

    void onLet() {
        for (const auto& [name, value] : takeSettings(m_rest)) {
            if (m_catalogue.palette.find(name)) throw std::runtime_error("'" + name + "' is already defined");
            // Values are worked out at once, so they can use names from earlier lines or from
            // further left on the same line. The palette belongs to the catalogue, so names are
            // shared between recipe files.
            m_catalogue.palette.set(name, interpolate(value, m_catalogue.palette));
        }
        // A word that is not name=value stopped takeSettings and is still unread.
        if (!m_rest.empty()) throw std::runtime_error("expected name=value");
    }

    void onDefine() {
        const std::string name = takeWord(m_rest);
        const auto view = takeSize(m_rest);
        const auto parameters = takeSettings(m_rest);
        TiXmlElement root = parseLayers(m_rest, "");
        // A size of 40x20 becomes the view box `0 0 40 20`.
        if (view)
            root.SetAttribute("viewBox", "0 0 " + fromNumber(view->width) + " " + fromNumber(view->height));
        for (const auto& [parameter, value] : parameters) root.SetAttribute(parameter, value);
        addTemplate(m_catalogue, name, {m_origin, root});
    }

    void onPicture(const std::string& pattern) {
        // The size is taken once, before the loop, because taking it consumes the word; the whole
        // family shares it.
        const auto size = takeSize(m_rest);
        for (const Member& member : family(pattern)) {
            // A slash in the name makes it a path of its own, whatever the target is. Other names
            // become image files under a folder or frames of the current sheet.
            if (member.name.find('/') != std::string::npos) {
                addImage(bakedPath(member.name), member, size);
            } else if (m_target == Target::Folder) {
                addImage(m_home + "/" + member.name, member, size);
            } else {
                addWholeFrame(addPicture(member, size, m_home));
            }
        }
    }

    void onPiece() {
        const auto members = family(takeWord(m_rest));
        const auto size = takeSize(m_rest);
        // The frame goes to the piece sheet even when a `sheet` or `folder` line is in force.
        for (const Member& member : members) addWholeFrame(addPicture(member, size, kPieceSheet));
    }

    void onNine() { addPieces("corner", kNinePieces, 3); }
    void onThree() { addPieces("cap", kThreePieces, 1); }

    void addPieces(const std::string& endOption, const std::string& usualEndings, size_t rows) {
        const auto members = family(takeWord(m_rest));
        const auto size = takeSize(m_rest);
        const Settings options = takeOptions(m_rest, {{endOption, ""}, {"names", usualEndings}});
        const std::vector<std::string> endings = split(options.at("names"), ',');
        // That is nine endings for `nine` and three for `three`.
        if (endings.size() != rows * 3) throw std::runtime_error("names= needs one ending a piece");

        for (const Member& member : members) {
            Picture& picture = addPicture(member, size, kPieceSheet);
            const std::string& given = options.at(endOption);
            // Without a given end, a third of the width is used: 96 wide gives 32. For nine pieces
            // the same number also cuts the height, so a wide, low picture needs its own `corner`.
            const int end = given.empty() ? picture.size.width / 3 : static_cast<int>(toNumber(given));
            picture.corner = {end, rows > 1 ? end : 0};
            cutIntoPieces(picture, endings);
        }
    }

    // Cuts along four lines each way. A 120x60 picture with corner 20 has xs 0, 20, 100, 120 and
    // ys 0, 20, 40, 60; piece 5 is column 2, row 1, so 20x20 at 100,20.
    void cutIntoPieces(const Picture& picture, const std::vector<std::string>& endings) {
        const auto [width, height] = picture.size;
        const std::array xs{0, picture.corner.width, width - picture.corner.width, width};
        const std::array ys{0, picture.corner.height, height - picture.corner.height, height};
        for (size_t i = 0; i < endings.size(); ++i) {
            const size_t column = i % 3;
            // Three pieces have a corner height of 0, which makes ys 0, 0, height, height; row 1
            // is then the full height and rows 0 and 2 are empty.
            const size_t row = endings.size() == 3 ? 1 : i / 3;
            const Size size{xs[column + 1] - xs[column], ys[row + 1] - ys[row]};
            if (size.width < 1 || size.height < 1) throw std::runtime_error("the ends leave no middle");
            // A blank ending leaves its piece out but keeps its place in the count.
            if (!endings[i].empty())
                addFrame({picture.name + endings[i] + ".png", &picture, size, xs[column], ys[row]});
        }
    }

    void onAnim() {
        if (m_target != Target::Animations)
            throw std::runtime_error("an `animations FILE` line must come first");
        const auto members = family(takeWord(m_rest));
        const auto size = takeSize(m_rest);
        const Settings options = takeOptions(
            m_rest, {{"frames", "8"}, {"delay", "0.1"}, {"flip", ""}, {"names", ""}, {"use", ""}});
        const auto flips = [&](char direction) {
            return options.at("flip").find(direction) != std::string::npos;
        };
        for (const Member& member : members) {
            // Worked out for each member, so the animations of one family can differ in speed.
            const double delay = toNumber(interpolate(options.at("delay"), member.variables));
            // With `use`, the animation lists frames by name and draws nothing itself.
            auto frames = options.at("use").empty() ? drawFrames(member, size, options)
                                                    : listFrames(member, options.at("use"));
            m_catalogue.sheets[m_home].animations.push_back(
                {member.name, m_origin, delay, flips('x'), flips('y'), std::move(frames)});
        }
    }

    std::vector<std::string> drawFrames(const Member& animation, std::optional<Size> size,
                                        const Settings& options) {
        // A count of 0 or less gives an animation without frames.
        const int count = static_cast<int>(toNumber(interpolate(options.at("frames"), animation.variables)));
        const std::string names =
            options.at("names").empty() ? animation.name + "_f{frame}" : options.at("names");
        std::vector<std::string> frames;
        for (int frame = 0; frame < count; ++frame) {
            // A fresh copy for each frame keeps the animation's own name and variables as they
            // were.
            Member member = animation;
            member.variables.set("frame", frame);
            // `t` stops short of 1: with 8 frames it runs 0, 0.125 and so on to 0.875, so a cycle
            // does not show its start twice.
            member.variables.set("t", 1.0 * frame / count);
            member.name = interpolate(names, member.variables);
            frames.push_back(addWholeFrame(addPicture(member, size, m_home)));
        }
        return frames;
    }

    static std::vector<std::string> listFrames(const Member& animation, const std::string& list) {
        std::vector<std::string> frames = split(interpolate(list, animation.variables), ',');
        // Taking the ending off first lets the list say `a` or `a.png` and get `a.png` either way.
        for (std::string& frame : frames) frame = withoutEnding(frame, ".png") + ".png";
        return frames;
    }

    void onParticles() {
        const auto members = family(takeWord(m_rest));
        const Size size = takeSize(m_rest).value_or(kParticleSize);
        const auto settings = takeSettings(m_rest);
        // Has to be set before addImage, as addPicture reads the layers from m_rest.
        if (m_rest.empty()) m_rest = kParticleLayer;
        for (const Member& member : members) {
            // `ui/glow` gives the property list `ui/glow.plist` and the image
            // `ui/glow_particle.png`.
            const std::string path = bakedPath(member.name, ".plist");
            Emitter emitter{path + ".plist", &addImage(path + "_particle.png", member, size), {}};
            // The names are not checked here; particlePlist throws on those that it does not know.
            for (const auto& [name, value] : settings)
                emitter.settings[name] = interpolate(value, member.variables);
            m_catalogue.emitters.push_back(std::move(emitter));
        }
    }

    std::vector<Member> family(const std::string& pattern) const {
        // The palette is the outer scope, so a member's own variables hide palette names.
        return membersOf({pattern, Scope(&m_catalogue.palette)});
    }

    /// Without a size of its own, a variant has that of the picture it starts from.
    Size usualSize(const Member& member) const {
        // Layers such as `=button.png` start from another picture. The lookup finds just those
        // that were read before this one; if it fails, the default size is used. m_rest itself is
        // not advanced, so parseLayers still sees the `=`.
        if (m_rest.starts_with('=')) {
            std::string_view rest = m_rest.substr(1);
            const auto base = m_catalogue.picturesByName.find(
                withoutEnding(interpolate(takeWord(rest), member.variables), ".png"));
            if (base != m_catalogue.picturesByName.end()) return base->second->size;
        }
        if (!m_usualSize) throw std::runtime_error("a size such as 120x48 must follow the name");
        return *m_usualSize;
    }

    Picture& addPicture(const Member& member, std::optional<Size> given, const std::string& home) {
        const Size size = given ? *given : usualSize(member);
        // Sides of 1 and 4000 pass; 0 and 4001 throw.
        if (std::min(size.width, size.height) < 1 || std::max(size.width, size.height) > kLargestSide) {
            throw std::runtime_error("each side must be from 1 to " + std::to_string(kLargestSide));
        }
        const std::string name = withoutEnding(member.name, ".png");
        // Frames, images, emitters and picturesByName keep pointers to this entry, so the
        // container must not move its elements as it grows.
        Picture& picture = m_catalogue.pictures.emplace_back(name, m_origin, m_feature, home, size,
                                                             parseLayers(m_rest, m_usualLayer),
                                                             member.variables, m_target == Target::Samples);
        // When a name is used again, the lookup keeps pointing at the first picture.
        m_catalogue.picturesByName.try_emplace(name, &picture);
        return picture;
    }

    const Picture& addImage(fs::path path, Member member, std::optional<Size> size) {
        if (m_target == Target::Samples) throw std::runtime_error("a sample has no path");
        // The ending is appended, not swapped: `ui/v1.2` becomes `ui/v1.2.png`.
        if (path.extension() != ".jpg" && path.extension() != ".png") path += ".png";
        // The picture is named by the bare file name, so `ui/bg.jpg` is called `bg` and its folder
        // becomes the home.
        member.name = path.stem().string();
        const Picture& picture = addPicture(member, size, path.parent_path().string());
        const auto [known, isNew] = m_catalogue.images.try_emplace(path.string(), &picture);
        if (!isNew) throw std::runtime_error("already drawn in " + known->second->origin);
        return picture;
    }

    std::string addWholeFrame(const Picture& picture) {
        if (picture.name.ends_with(".jpg"))
            throw std::runtime_error("a JPEG needs a path or a `folder` line");
        const bool isBare = picture.name.ends_with('.');
        // A closing dot asks for a frame without an extension: `icon.` is filed as `icon`, and
        // `icon` as `icon.png`.
        addFrame({isBare ? withoutEnding(picture.name, ".") : picture.name + ".png", &picture, picture.size});
        return picture.name + ".png";
    }

    void addFrame(const Frame& frame) {
        // Frames from statements pass through here, so this one test keeps samples out of the
        // sheets, including those made by `piece`, `nine` and `three`.
        if (!frame.picture->isSample) m_catalogue.sheets[frame.picture->home].frames.push_back(frame);
    }

    Catalogue& m_catalogue;
    std::string m_feature;
    Target m_target = Target::Sheet;
    std::string m_home;
    std::optional<Size> m_usualSize;
    std::string m_usualLayer;
    std::string m_origin;
    std::string_view m_rest;  ///< What is still unread of the current statement.
};

}  // namespace

bool readArt(const SourceFile& file, Catalogue& catalogue, Problems& problems) {
    if (file.path.extension() == ".svg") {
        // The file's stem becomes the template's name. This call is not wrapped in a guard, so
        // what it throws reaches the caller.
        addTemplate(catalogue, file.stem(), {file.relative.string(), parseXml(readFile(file.path))});
        return true;
    }
    if (file.path.extension() != ".art") return false;
    // A new reader for each file: targets and defaults do not carry over to the next, while the
    // catalogue does.
    RecipeReader reader(catalogue, file.feature());
    for (const SourceLine& statement : file.statements()) {
        const std::string subject = statement.text.substr(0, statement.text.find(' '));
        // Statements are guarded one by one, with the origin and first word as the label.
        problems.guard(statement.origin + ": " + subject, [&] { reader.read(statement); });
    }
    return true;
}

}  // namespace bake
