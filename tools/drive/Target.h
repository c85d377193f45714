// Names something on the screen by what a player would know it by.
//
//     picture("all_queding.png")      text("Set sail")      textKey("item53")
//     ofClass<TeamItem>().nth(2) picture("all_goumai.png").within(ofClass<ShopRow>().showing(text("Bread")))
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "tools/drive/Screen.h"

namespace drive {

class Target {
public:
    using Filter = std::function<std::vector<Sight>(std::vector<Sight>)>;

    Target(std::string description, Filter filter)
        : m_description(std::move(description)), m_filter(std::move(filter)) {}

    /// This very node, for as long as it lives.
    Target(engine::Node* node);

    const std::string& description() const { return m_description; }

    /// What fits now: the top form's first, and within a form in reading order, by rows from the top.
    std::vector<Sight> find() const;

    /// Only the match at this place of that order, from 0.
    Target nth(int index) const;
    /// Only the matches that are part of a match of `holder`.
    Target within(const Target& holder) const;
    /// Only the matches that have a match of `part` in them.
    Target showing(const Target& part) const;

private:
    std::string m_description;
    Filter m_filter;
};

/// The nodes for which `fits` holds.
Target where(std::string description, std::function<bool(const Sight&)> fits);

/// By frame name, or by the path or name of a file.
Target picture(const std::string& name);

/// The texts that read exactly so or, when there is none, those that contain it.
Target text(const std::string& words);

/// By a key of the text table or an id of the message table. A placeholder stands for anything.
Target textKey(const std::string& key);
Target messageId(const std::string& id);

/// By the name of the node's own class, or by a class that it derives from.
Target ofClass(const std::string& name);
template <class T>
Target ofClass() {
    return where(typeName(typeid(T)),
                 [](const Sight& sight) { return dynamic_cast<T*>(sight.node) != nullptr; });
}

/// Whether `shown` contains `pattern`, in which line breaks are blanks and "*tag1*" and its like are any
/// text.
bool readsAs(std::string shown, std::string pattern);

}  // namespace drive
