// What a journey asks of the notices on a screen at rest: no tip is drawn over another, over a lesson's hand
// or bubble or a hand or marker that a screen shows by itself, over a list's rows, over the names of places
// or the lines that the screen on top shows, as a card's rows, or over a box or a dialogue that still speaks,
// and no box opens over a dialogue that still speaks.
#pragma once

#include <algorithm>
#include <map>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Classes/gui/TipBox.h"
#include "Classes/gui/TipManager.h"
#include "Classes/gui/form/BoardForm.h"
#include "Classes/gui/form/DialogForm.h"
#include "Classes/gui/form/Frame.h"
#include "Classes/gui/form/NewFunctionForm.h"
#include "Classes/gui/form/NewbieForm.h"
#include "Classes/gui/scene/Home/FriendChatItem.h"
#include "Classes/gui/widget/Finger.h"
#include "engine/scene/Director.h"
#include "tarsex/tarsex_gui/controls/Button.h"
#include "tarsex/tarsex_gui/controls/FontText.h"
#include "tarsex/tarsex_gui/controls/GxScrollView.h"
#include "tarsex/tarsex_gui/controls/MagicText.h"
#include "tarsex/tarsex_gui/controls/PageView.h"
#include "tarsex/tarsex_gui/controls/ScrollTreeView.h"
#include "tarsex/tarsex_gui/controls/ScrollView.h"
#include "tarsex/tarsex_gui/forms/DialogBase.h"
#include "tools/drive/Screen.h"

namespace notices {

/// Something on the screen that a notice must leave readable, or a notice itself.
struct Shown {
    std::string what;
    engine::Rect box;  ///< in the window
    /// Part of an announcement of what is new, which waits for a dialogue that speaks; a message box, as a
    /// failed request's, comes at once.
    bool announces = false;
    /// Of a tip: news that the player did not ask for. Of what tips leave clear: a board's button or line,
    /// which news leaves clear always, but an answer to what the player did only where a line is clear of
    /// it, as it is to be seen at once.
    bool unasked = false;
    bool onBoard = false;
};

/// Plates that share less than this, in points each way, only touch: a plate's faded ends, a rounded edge.
inline constexpr float kTouching = 2;

inline bool overlap(const engine::Rect& a, const engine::Rect& b) {
    const engine::Rect both = a.intersection(b);
    return both.size.width > kTouching && both.size.height > kTouching;
}

/// The tips that show, the oldest first, also those still fading out.
inline std::vector<Shown> shownTips() {
    std::vector<Shown> tips;
    const TipManager* manager = TipManager::existingInstance();
    if (!manager) return tips;
    for (const TipBox* tip : manager->shownTips()) {
        if (!tip->isVisible() || tip->getOpacity() == 0) continue;
        std::string text = tip->getTipText()->shownText();
        std::ranges::replace(text, '\n', ' ');
        tips.push_back(
            {.what = "the tip \"" + text + "\"", .box = tip->worldBox(), .unasked = tip->isUnasked()});
    }
    return tips;
}

inline bool isList(const engine::Node& node) {
    return dynamic_cast<const gui::ScrollView*>(&node) || dynamic_cast<const gui::PageView*>(&node) ||
           dynamic_cast<const gui::ScrollTreeView*>(&node) || dynamic_cast<const gui::GxScrollView*>(&node);
}

inline const engine::Node* listHolding(const engine::Node& node) {
    for (const engine::Node* holder = node.getParent(); holder; holder = holder->getParent()) {
        if (isList(*holder)) return holder;
        if (dynamic_cast<const gui::Form*>(holder)) return nullptr;
    }
    return nullptr;
}

inline const DialogBase* boxHolding(const engine::Node& node) {
    for (const engine::Node* holder = node.getParent(); holder; holder = holder->getParent()) {
        if (const auto* box = dynamic_cast<const DialogBase*>(holder)) return box;
    }
    return nullptr;
}

/// How many forms lie above the one whose lines the player reads, below the lesson's overlay; none where a
/// box or a story dialogue stands on top, whose own words are what is read.
inline std::optional<int> formBeingRead() {
    const std::vector<gui::Form*> forms = drive::visibleForms();
    for (std::size_t above = 0; above < forms.size(); ++above) {
        if (dynamic_cast<const NewbieForm*>(forms[above])) continue;
        if (dynamic_cast<const DialogBase*>(forms[above]) || dynamic_cast<const DialogForm*>(forms[above]))
            return std::nullopt;
        return static_cast<int>(above);
    }
    return std::nullopt;
}

/// What holds a text on its panel: a text that stands on another, as a speaker's words on their name in the
/// chat line, belongs to the same holder as that one.
inline const engine::Node* holderOfText(const engine::Node& text) {
    const engine::Node* holder = text.getParent();
    while (holder && dynamic_cast<const gui::MagicText*>(holder) && holder->getParent())
        holder = holder->getParent();
    return holder;
}

/// A panel's or a card's lines: texts that stand two or more in one holder, as a card's name, occupations
/// and attributes do, a reward's name and count, or a screen's hint beside its title, or the chat line's
/// names with their words, even one of them, and unlike a building's or a button's caption.
inline std::set<const engine::Node*> linesOfPanels(const std::vector<drive::Sight>& sights, int form) {
    std::map<const engine::Node*, std::vector<const engine::Node*>> byHolder;
    for (const drive::Sight& sight : sights) {
        if (sight.formsAbove == form && !sight.text.empty() &&
            dynamic_cast<const gui::MagicText*>(sight.node))
            byHolder[holderOfText(*sight.node)].push_back(sight.node);
    }
    constexpr std::size_t kLinesOfAPanel = 2;
    std::set<const engine::Node*> lines;
    for (const auto& [holder, held] : byHolder) {
        // The harbour's chat line is read as one, however few of its lines show yet.
        if (held.size() >= kLinesOfAPanel || dynamic_cast<const FriendChatItem*>(holder))
            lines.insert(held.begin(), held.end());
    }
    return lines;
}

/// Whether a node stands on a board: a board form, or a panel with a close button, whose buttons and lines
/// are there to be read and tapped, as the crew's Seat All or the captain's card's rank.
inline bool isOnABoard(const engine::Node& node) {
    for (const engine::Node* holder = node.getParent(); holder; holder = holder->getParent()) {
        if (dynamic_cast<const BoardForm*>(holder)) return true;
        for (const engine::Node* child : holder->getChildren()) {
            const auto* button = dynamic_cast<const gui::Button*>(child);
            if (button && button->isVisible() && button->pictureName() == kClosePicture) return true;
        }
        if (dynamic_cast<const gui::Form*>(holder)) return false;
    }
    return false;
}

/// A hand or a bubble of a lesson's overlay, which says what to do next.
inline bool isLessonPointer(const drive::Sight& sight) {
    const engine::Node* parent = sight.node->getParent();
    return parent && dynamic_cast<const NewbieForm*>(parent) &&
           (sight.picture == "quest_hand.png" || sight.picture.starts_with("quest_yindao"));
}

/// A hand, a marker or a bubble that a screen shows by itself, as the world map's at the lesson's island or
/// at the next island, the harbour's at a button of the bar or its bubble at the pool, which says what to do
/// next as a lesson's does.
inline bool isScreensOwnPointer(const drive::Sight& sight) {
    return !isLessonPointer(sight) &&
           (dynamic_cast<const gui::Finger*>(sight.node) || sight.picture == "quest_hand.png" ||
            sight.picture == "quest_zhizhen.png" || sight.picture == "quest_dianji.png" ||
            sight.picture.starts_with("quest_yindao") || sight.picture.starts_with("quest_jiantou"));
}

/// The plate under the name of a place: a building of the harbour, an island of the world map, a sea area.
inline constexpr char kNamePlate[] = "all_jianzhudi.png";

/// Whether a lesson's overlay has lifted the node out of its form, with what it points at.
inline bool isLifted(const engine::Node& node) {
    for (const engine::Node* holder = node.getParent(); holder; holder = holder->getParent()) {
        if (dynamic_cast<const NewbieForm*>(holder)) return true;
    }
    return false;
}

/// The name on a plate, as the tips' faults tell it.
inline std::string plateName(const engine::Node& plate) {
    for (const engine::Node* child : plate.getChildren()) {
        if (const auto* name = dynamic_cast<const FontText*>(child)) return " \"" + name->shownText() + "\"";
    }
    return {};
}

/// What the boards of the forms above each one hide of it, by the forms above it as `Sight::formsAbove`
/// counts them, and nothing of what stands on no form, over them all.
inline std::vector<engine::Rect> hiddenByBoardsAbove() {
    const std::vector<gui::Form*> topFirst = drive::visibleForms();
    const std::vector<const gui::Form*> lowestFirst(topFirst.rbegin(), topFirst.rend());
    std::vector<engine::Rect> hidden = ::hiddenByBoardsAbove(lowestFirst);
    std::ranges::reverse(hidden);
    hidden.emplace_back();
    return hidden;
}

/// What the tips must leave clear: the hands and bubbles of a lesson, the rows that lists show, the names of
/// the places and the lines of the panels and cards of the form that is read and the buttons and lines of its
/// boards (of news), the boards of boxes and toasts, and the box of a dialogue while it speaks.
inline std::vector<Shown> keptClear() {
    std::vector<Shown> kept;
    const std::vector<drive::Sight> sights = drive::look();
    const std::optional<int> read = formBeingRead();
    const std::set<const engine::Node*> lines =
        read ? linesOfPanels(sights, *read) : std::set<const engine::Node*>{};
    const std::vector<engine::Rect> hidden = hiddenByBoardsAbove();
    // A row or a pointer that a board above it hides is not seen.
    const auto unseen = [&hidden](const drive::Sight& sight) {
        const engine::Rect& cover = hidden[static_cast<std::size_t>(sight.formsAbove)];
        return cover.size.width > 0 && cover.intersection(sight.box) == sight.box;
    };
    for (const gui::Form* form : drive::visibleForms()) {
        if (const auto* dialogue = dynamic_cast<const DialogForm*>(form)) {
            const engine::Rect box = dialogue->shownBox();
            if (box.size.height > 0) kept.push_back({"the dialogue " + dialogue->dialogId(), box});
        }
    }
    // What the lesson's pointers, the rows of lists and the boards of boxes draw, but a layer that dims the
    // window.
    for (const drive::Sight& sight : sights) {
        if (sight.picture.empty() && sight.text.empty()) continue;
        if (sight.box.size.width <= 0 || sight.box.size.height <= 0 || sight.box.size == engine::winSize())
            continue;
        const std::string shown =
            " (" + (sight.text.empty() ? sight.picture : "\"" + sight.text + "\"") + ")";
        if (isLessonPointer(sight)) {
            kept.push_back(
                {"the lesson's " + std::string(sight.picture == "quest_hand.png" ? "hand" : "bubble") + shown,
                 sight.box});
        } else if (isScreensOwnPointer(sight)) {
            if (!unseen(sight)) kept.push_back({"a screen's own pointer" + shown, sight.box});
        } else if (const engine::Node* list = listHolding(*sight.node)) {
            if (!unseen(sight)) kept.push_back({"a row of " + drive::className(*list) + shown, sight.box});
        } else if (const DialogBase* box = boxHolding(*sight.node)) {
            kept.push_back({"the box " + drive::className(*box) + shown, sight.box,
                            dynamic_cast<const NewFunctionForm*>(box) != nullptr});
        } else if (read && (sight.formsAbove == *read || isLifted(*sight.node)) &&
                   sight.picture == kNamePlate) {
            if (!unseen(sight)) kept.push_back({"the name plate" + plateName(*sight.node), sight.box});
        } else if (lines.contains(sight.node)) {
            kept.push_back(
                {"a line of " + drive::className(*drive::visibleForms()[*read]) + shown, sight.box});
        } else if (read && sight.formsAbove == *read && isOnABoard(*sight.node) &&
                   (dynamic_cast<const gui::Button*>(sight.node) ||
                    (!sight.text.empty() && dynamic_cast<const gui::MagicText*>(sight.node)))) {
            kept.push_back({.what = "the board " + drive::className(*drive::visibleForms()[*read]) + shown,
                            .box = sight.box,
                            .onBoard = true});
        }
    }
    return kept;
}

/// What is wrong with the notices now, a line each; empty when they read cleanly.
inline std::vector<std::string> faults() {
    std::vector<std::string> found;
    const std::vector<Shown> tips = shownTips();
    for (std::size_t i = 0; i < tips.size(); ++i) {
        for (std::size_t j = i + 1; j < tips.size(); ++j) {
            if (overlap(tips[i].box, tips[j].box)) found.push_back(tips[j].what + " lies on " + tips[i].what);
        }
    }
    const std::vector<Shown> kept = keptClear();
    for (const Shown& tip : tips) {
        for (const Shown& clear : kept) {
            if ((tip.unasked || !clear.onBoard) && overlap(tip.box, clear.box))
                found.push_back(tip.what + " lies on " + clear.what);
        }
    }
    // An announcement opens only once the dialogue below it has spoken.
    for (const Shown& box : kept) {
        if (!box.announces) continue;
        for (const Shown& dialogue : kept) {
            if (dialogue.what.starts_with("the dialogue ") && overlap(box.box, dialogue.box))
                found.push_back(box.what + " opens over " + dialogue.what + ", which still speaks");
        }
    }
    return found;
}

/// Fails a journey once for each fault that a frame at rest shows, with a shot of the first frame of it, and
/// takes a shot of every tip as it is first seen at rest, so that each notice of a journey can be looked at.
class Watch {
public:
    template <typename Shot>
    void check(const std::string& where, Shot&& shot) {
        for (const std::string& fault : faults()) {
            if (!m_reported.insert(fault).second) continue;
            ADD_FAILURE() << fault << " " << where << "\n" << drive::describeTips();
            shot("notices-" + std::to_string(m_reported.size()));
        }
        const TipManager* manager = TipManager::existingInstance();
        if (!manager) return;
        for (const TipBox* tip : manager->shownTips()) {
            std::ostringstream seen;
            seen << tip << ' ' << tip->getTipText()->shownText();
            if (tip->isVisible() && tip->getOpacity() > 0 && m_seen.insert(seen.str()).second)
                shot("notice-" + std::to_string(m_seen.size()));
        }
    }

private:
    std::set<std::string> m_reported;
    std::set<std::string> m_seen;  ///< a tip's address and text
};

}  // namespace notices
