/*
 * Loads animation files into the engine's shared frame and animation caches and builds actions
 * from them. What a file lists is remembered for the whole run, apart from the loader's record of
 * what is loaded now. Freeing a file clears that record and the engine's entries, and a later load
 * fills them again from the remembered lists. Sheets must be added before animations are built,
 * because frames are looked up by name.
 */
#include "tarsex/tarsex_gui/ainmate/AnimationLoader.h"

#include <optional>
#include <source_location>
#include <unordered_map>

#include "engine/action/Actions.h"
#include "engine/base/Console.h"
#include "engine/io/Files.h"
#include "engine/scene/Animation.h"

using namespace engine;

namespace {

// A frame that is not found is reported and skipped, so the animation is still returned with the
// frames that remain, or with none.
Ptr<Animation> buildAnimation(const Animate& animate) {
    auto animation = make<Animation>(animate.delay);
    for (const std::string& frameName : animate.frames) {
        if (SpriteFrame* frame = SpriteFrameCache::instance().find(frameName)) {
            animation->addFrame(frame);
        } else {
            console::error("The animation " + animate.name + " lacks its frame " + frameName);
        }
    }
    return animation;
}

int g_filesParsed = 0;

// What an animation file lists.
struct Contents {
    std::size_t bytesHash = 0;
    std::vector<std::string> sheets;
    std::vector<Animate> animates;
};

// A screen that frees its animations when it closes loads them again at its next opening, the voyage's at
// every sailing: a file is parsed once, and again only when its bytes have changed. One that cannot be parsed
// lists nothing and is parsed, and reported, at each try.
const Contents& contentsOf(const std::string& path) {
    // Allocated once and not deleted, so it outlives static destruction. An unordered_map keeps
    // its elements in place when it grows, so returned references survive the loading of other
    // files.
    static auto* known = new std::unordered_map<std::string, Contents>;
    static const Contents nothing;
    const std::optional<std::string> bytes = files::read(path);
    const std::size_t bytesHash = bytes ? std::hash<std::string>()(*bytes) : 0;
    // The file is read at each call, as only its bytes tell whether the kept lists still hold.
    // `bytes` is tested as well, because an unreadable file gets the hash 0, which must not count
    // as a match.
    if (const auto found = known->find(path);
        bytes && found != known->end() && found->second.bytesHash == bytesHash)
        return found->second;

    ++g_filesParsed;
    AnimateSaxDelegator parsed;
    // A failure stores nothing and leaves an older entry for this path as it was.
    if (!parseXmlFile(path, parsed) || !bytes) return nothing;
    Contents contents{bytesHash, parsed.sheets(), parsed.animates()};
    return known->insert_or_assign(path, std::move(contents)).first->second;
}

}  // namespace

int AnimationLoader::filesParsed() {
    return g_filesParsed;
}

void AnimationLoader::loadAnimations(const std::string& path) {
    // The path is entered before the file is read, so a file that fails also counts as loaded and
    // is not tried again until it is freed.
    const auto [entry, isNew] = m_files.try_emplace(path);
    if (!isNew) return;
    LoadedFile& file = entry->second;

    const Contents& contents = contentsOf(path);
    for (const std::string& sheet : contents.sheets) {
        // The resolved path is recorded in the same step, since freeAnimations must later remove
        // the sheet under that path.
        SpriteFrameCache::instance().addSheet(file.sheetPaths.emplace_back(files::pathBeside(sheet, path)));
    }
    for (const Animate& animate : contents.animates) {
        AnimationCache::instance().add(animate.name, buildAnimation(animate));
        // Keeps the flips for getSequence, as buildAnimation passes on only the delay and the
        // frames.
        m_animates[animate.name] = animate;
        if (!animate.frames.empty()) file.animationNames.insert(animate.name);
    }
}

void AnimationLoader::freeAnimations(const std::string& path) {
    // Taking the node out keeps its lists alive for the loops below, although the path has already
    // left the map. An unknown path gives an empty node.
    const auto entry = m_files.extract(path);
    if (!entry) return;
    for (const std::string& sheet : entry.mapped().sheetPaths)
        SpriteFrameCache::instance().removeSheet(sheet);
    for (const std::string& name : entry.mapped().animationNames) {
        AnimationCache::instance().remove(name);
        m_animates.erase(name);
    }
}

IntervalAction* AnimationLoader::getAnimate(const std::string& name) const {
    return act::animate(AnimationCache::instance().find(name));
}

IntervalAction* AnimationLoader::getSequence(const std::string& name) const {
    IntervalAction* play = getAnimate(name);
    // createSequence leaves out null actions, so without this check an unknown name would give a
    // sequence of flips alone.
    if (!play) return nullptr;
    const auto record = m_animates.find(name);
    // An animation that is in the engine's cache without a record here plays with both flips off.
    const bool known = record != m_animates.end();
    return createSequence(act::flipX(known && record->second.flipX),
                          act::flipY(known && record->second.flipY), play);
}

IntervalAction* AnimationLoader::createSequence(const std::vector<IntervalAction*>& actions) {
    // Too few actions are reported but still passed on. The list's size is what counts, so a null
    // among two actions is not reported.
    if (actions.size() < 2) {
        const std::source_location here = std::source_location::current();
        console::error(std::string(here.file_name()) + " function:" + __func__ +
                       " line:" + std::to_string(here.line()));
    }
    return act::sequence(actions);
}
