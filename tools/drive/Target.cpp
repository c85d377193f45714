/*
 * Finds nodes on the screen by filtering a list of sights. A target holds a description and a
 * filter, and nothing is looked up until find() takes the current sights, puts them in reading
 * order and hands them to the filter. The filters made here only remove entries, so that order
 * lasts through nth(), within() and showing(), which wrap copies of other targets' filters.
 */
#include "tools/drive/Target.h"

#include <algorithm>
#include <cmath>
#include <tuple>

#include "Classes/MessageString.h"
#include "Classes/res_mgr/Text.h"

namespace drive {
namespace {

// Climbs from the node towards the root. A node counts as holding itself, and a null node is held
// by nothing.
bool holds(const engine::Node* holder, const engine::Node* node) {
    while (node && node != holder) node = node->getParent();
    return node != nullptr;
}

auto readingOrder(const Sight& sight) {
    // By the whole box, so that a row keeps its place while a view cuts it off.
    const engine::Vec2 centre = sight.node->worldBox().centre();
    // The y is negated so that higher rows come first, and rounded so that small offsets do not
    // split a row: centres at 300.2 and 299.8 both give -300 and are then ordered by x.
    return std::tuple(sight.formsAbove, -std::lround(centre.y), centre.x);
}

Target readingAs(const std::string& description, std::function<std::string()> lookUp) {
    return {description, [lookUp = std::move(lookUp)](std::vector<Sight> sights) {
                std::string pattern = lookUp();
                std::ranges::replace(pattern, '\n', ' ');
                // One exact match shuts out the partial ones: with "Sail" and "Sail home" shown,
                // "Sail" finds only the first.
                const bool exact = std::ranges::count(sights, pattern, &Sight::text) > 0;
                std::erase_if(sights, [&](const Sight& sight) {
                    return sight.text.empty() ||
                           (exact ? sight.text != pattern : !readsAs(sight.text, pattern));
                });
                return sights;
            }};
}

}  // namespace

Target::Target(engine::Node* node)
    : Target(where(node ? "the " + className(*node) : "a null node",
                   [watched = engine::Watch<engine::Node>(node)](const Sight& sight) {
                       return sight.node == watched.get();
                   })) {}

std::vector<Sight> Target::find() const {
    std::vector<Sight> sights = look();
    std::ranges::stable_sort(sights, {}, readingOrder);
    return m_filter(std::move(sights));
}

Target Target::nth(int index) const {
    return {m_description + " number " + std::to_string(index),
            [filter = m_filter, index](std::vector<Sight> all) {
                const std::vector<Sight> matches = filter(std::move(all));
                return index < std::ssize(matches) ? std::vector{matches[index]} : std::vector<Sight>{};
            }};
}

Target Target::within(const Target& holder) const {
    return {m_description + " within " + holder.m_description, [*this, holder](std::vector<Sight> all) {
                const std::vector<Sight> holders = holder.m_filter(all);
                // Narrowed to the holders' parts before this target's own filter runs, so an
                // earlier nth() counts inside the holders, and an exact text elsewhere does not
                // shut out a partial one in them.
                std::erase_if(all, [&](const Sight& sight) {
                    return std::ranges::none_of(holders,
                                                [&](const Sight& h) { return holds(h.node, sight.node); });
                });
                return m_filter(std::move(all));
            }};
}

Target Target::showing(const Target& part) const {
    return {m_description + " showing " + part.m_description, [*this, part](std::vector<Sight> all) {
                const std::vector<Sight> parts = part.m_filter(all);
                // Here the own filter runs on the whole list first, so an earlier nth() picks its
                // match before the part is asked for.
                std::vector<Sight> matches = m_filter(std::move(all));
                std::erase_if(matches, [&](const Sight& sight) {
                    return std::ranges::none_of(parts,
                                                [&](const Sight& p) { return holds(sight.node, p.node); });
                });
                return matches;
            }};
}

Target where(std::string description, std::function<bool(const Sight&)> fits) {
    return {std::move(description), [fits = std::move(fits)](std::vector<Sight> sights) {
                std::erase_if(sights, std::not_fn(fits));
                return sights;
            }};
}

Target picture(const std::string& name) {
    return where("the picture " + name, [name](const Sight& sight) {
        // The slash lets "map.png" fit "ui/map.png" but not "bitmap.png".
        return sight.picture == name || sight.picture.ends_with("/" + name);
    });
}

Target text(const std::string& words) {
    return readingAs("the text \"" + words + '"', [words] { return words; });
}

Target textKey(const std::string& key) {
    return readingAs("the text of " + key, [key] { return Text::getText(key); });
}

Target messageId(const std::string& id) {
    return readingAs("the message " + id, [id] { return gui::getMessageStringID(id); });
}

Target ofClass(const std::string& name) {
    return where(name, [name](const Sight& sight) { return className(*sight.node) == name; });
}

bool readsAs(std::string shown, std::string pattern) {
    constexpr std::string_view kPlaceholderStart = "*tag";
    constexpr std::size_t kPlaceholderLength = std::string_view("*tag1*").size();
    // Without this an empty pattern would skip the loop and match every text.
    if (pattern.empty()) return false;
    std::ranges::replace(shown, '\n', ' ');
    std::ranges::replace(pattern, '\n', ' ');

    std::size_t position = 0;
    for (std::string_view rest = pattern; !rest.empty();) {
        // The pieces between placeholders must follow one another: for "Got *tag1* gold" in "You
        // Got 50 gold", "Got " is found at 4, the search goes on from 8, and " gold" is found at
        // 10.
        const std::string_view piece = rest.substr(0, rest.find(kPlaceholderStart));
        position = shown.find(piece, position);
        if (position == std::string::npos) return false;
        position += piece.size();
        // The last piece may have no placeholder after it, so the length is capped at what is
        // left.
        rest.remove_prefix(std::min(rest.size(), piece.size() + kPlaceholderLength));
    }
    return true;
}

}  // namespace drive
