#include "Classes/gui/TipManager.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>

#include "Classes/gui/KeepsTipsClear.h"
#include "Classes/gui/Notice.h"
#include "Classes/gui/PointsTheWay.h"
#include "Classes/gui/Screen.h"
#include "Classes/gui/TipBox.h"
#include "Classes/gui/form/BoardForm.h"
#include "Classes/gui/form/DialogForm.h"
#include "Classes/gui/form/Frame.h"
#include "Classes/gui/form/NewbieForm.h"
#include "engine/base/Clock.h"
#include "tarsex/tarsex_gui/controls/GxScrollView.h"
#include "tarsex/tarsex_gui/controls/PageView.h"
#include "tarsex/tarsex_gui/controls/ScrollTreeView.h"
#include "tarsex/tarsex_gui/controls/ScrollView.h"
#include "tarsex/tarsex_gui/forms/AlertDialogManager.h"
#include "tarsex/tarsex_gui/forms/DialogBase.h"

using engine::Director;

namespace {

constexpr Placement kTipLayer = onScreen(0, -130, ALIGN_TOP_CENTER);
constexpr float kNoticeBarY = 40;
/// The newest tip is centred on this share of the window's height from its bottom: below the title, the tabs
/// and the headings at the top of a form, clear of a message box in the middle, and above the buttons along
/// the bottom edge. An older tip rises above it.
constexpr float kTipLineHeight = 0.25f;
/// Between the plates of a tip and the newer one below it, and between the tips and what they keep clear.
constexpr float kTipGap = 4;
constexpr float kNoticeCheckSeconds = 3;
/// The narrowest that a room beside what the tips keep clear may be, in the window's points: a plate of a few
/// words.
constexpr float kLeastRoomBeside = 120;

/// What the tips leave readable, in the window's points.
struct Kept {
    engine::Rect box;
    /// A dialogue's box or what a form names: the tips stand above it, never below, where the player reads
    /// on or taps. The tips may stand below a list's rows or a box's board.
    bool onlyAbove;
    /// A lesson's hand or bubble, which says what to do, or what a form names, as a board's title bar or a
    /// building's label: kept clear also where nothing else can be.
    bool always = false;
    /// What a form names: an answer gives way with it to what the player reads or taps below it, as a list's
    /// rows, where no line is clear of both.
    bool yields = false;
    /// Of a form that a board in front of it hides, as the harbour's bar under Ship Setup: the tips may stand
    /// on it.
    bool unseen = false;
    /// A button or a line of a board, as Seat All on the crew's or the hint at the foot of Add friends: an
    /// answer gives way with it first where no line is clear of all.
    bool onBoard = false;
    /// What a form asks the tips to stand above, as the skills' card: where no line above it is clear, a
    /// lone tip may stand below it.
    bool card = false;
};

/// Where the tips may stand: across the window, in a form's column or beside it.
struct Room {
    float x;      ///< of the middle of the plates
    float floor;  ///< the lowest that a plate may reach
    float ceiling;
    float wanted;   ///< the height of the newest tip's middle where nothing is in the way
    float width;    ///< that the plates narrow to; 0 for their own
    bool fromFoot;  ///< in a column the tips stand at their height or above its foot
};

/// The rooms for the tips, the first choice first, and what they keep clear.
struct Rooms {
    std::vector<Room> choices;
    std::vector<Kept> kept;
};

bool isList(const engine::Node& node) {
    return dynamic_cast<const gui::ScrollView*>(&node) || dynamic_cast<const gui::PageView*>(&node) ||
           dynamic_cast<const gui::ScrollTreeView*>(&node) || dynamic_cast<const gui::GxScrollView*>(&node);
}

bool hasArea(const engine::Rect& box) {
    return box.size.width > 0 && box.size.height > 0;
}

/// What the rows of a list draw, pictures and texts, within its view.
void keepRows(const engine::Node& node, const engine::Rect& view, std::vector<Kept>& kept) {
    for (const engine::Node* child : node.getChildren()) {
        if (!child->isVisible()) continue;
        const auto* widget = dynamic_cast<const gui::Widget*>(child);
        if (widget && (!widget->pictureName().empty() || !widget->shownText().empty())) {
            if (const engine::Rect box = child->worldBox().intersection(view); hasArea(box))
                kept.push_back({box, false});
        }
        keepRows(*child, view, kept);
    }
}

void keepListRows(const engine::Node& node, std::vector<Kept>& kept) {
    for (const engine::Node* child : node.getChildren()) {
        if (!child->isVisible()) continue;
        if (isList(*child)) {
            keepRows(*child, child->worldBox(), kept);
        } else {
            keepListRows(*child, kept);
        }
    }
}

/// Across the window, what the lesson's pointers span.
using Span = std::optional<std::pair<float, float>>;

bool isShown(const engine::Node& node) {
    for (const engine::Node* each = &node; each; each = each->getParent()) {
        if (!each->isVisible()) return false;
    }
    return true;
}

/// The hands and bubbles of the lessons' overlays that show on the screen, be one a form of its own or one
/// inside a form, as at sea.
void keepPointers(const gui::Root& root, std::vector<Kept>& kept, Span& span) {
    for (const NewbieForm* lesson : NewbieForm::live()) {
        if (lesson->getRoot() != &root || !isShown(*lesson)) continue;
        for (const engine::Rect& pointer : lesson->pointersSwept()) {
            kept.push_back({pointer, false, true});
            span = {std::min(span ? span->first : pointer.minX(), pointer.minX()),
                    std::max(span ? span->second : pointer.maxX(), pointer.maxX())};
        }
    }
}

/// The pointers that a form shows by itself, as the world map's hand at the lesson's island and the marker at
/// its current one, within `view`, the lists' views that hold them: kept clear all along their bounce, as a
/// lesson's hands are. So are those of what a lesson lifts into its overlay, as the sea chart's marker,
/// beside which the lesson shows no hand of its own.
void keepOwnPointers(const engine::Node& node, const engine::Rect& view, std::vector<Kept>& kept) {
    for (const engine::Node* child : node.getChildren()) {
        if (!child->isVisible()) continue;
        if (const auto* pointer = dynamic_cast<const PointsTheWay*>(child)) {
            if (const engine::Rect box = pointer->sweptBox().intersection(view); hasArea(box))
                kept.push_back({box, false, true});
        }
        keepOwnPointers(*child, isList(*child) ? view.intersection(child->worldBox()) : view, kept);
    }
}

/// The title bar of a board: the band across it from its top edge down to the foot of its close button and
/// of what stands level with it, the title, the tabs and the counters beside it.
void keepTitleBar(const engine::Node& board, const engine::Rect& close, std::vector<Kept>& kept) {
    const engine::Rect across = board.worldBox();
    float foot = close.minY();
    for (const engine::Node* each : board.getChildren()) {
        const auto* widget = dynamic_cast<const gui::Widget*>(each);
        if (!widget || !each->isVisible() || isList(*each)) continue;
        const engine::Rect box = each->worldBox();
        if (hasArea(box) && box.centre().y > close.minY() && box.centre().y < close.maxY())
            foot = std::min(foot, box.minY());
    }
    const float top = std::min(across.maxY(), engine::winSize().height);
    if (top > foot) kept.push_back({{across.minX(), foot, across.size.width, top - foot}, false, true, true});
}

bool isCloseButton(const engine::Node& node) {
    const auto* button = dynamic_cast<const gui::Button*>(&node);
    return button && button->pictureName() == kClosePicture;
}

/// What a board offers beside its title bar and its lists' rows: its buttons, as Seat All and Take All Off,
/// and its lines, as a hint at its foot.
void keepBoardsOwn(const engine::Node& node, std::vector<Kept>& kept) {
    for (const engine::Node* child : node.getChildren()) {
        if (!child->isVisible() || isList(*child) || isCloseButton(*child)) continue;
        const auto* widget = dynamic_cast<const gui::Widget*>(child);
        if (dynamic_cast<const gui::Button*>(child) || (widget && !widget->shownText().empty())) {
            if (const engine::Rect box = child->worldBox(); hasArea(box))
                kept.push_back({.box = box, .onlyAbove = false, .onBoard = true});
        } else {
            keepBoardsOwn(*child, kept);
        }
    }
}

/// The title bar of each board that a form shows, and what the board offers below it.
void keepTitleBars(const engine::Node& node, std::vector<Kept>& kept) {
    for (const engine::Node* child : node.getChildren()) {
        if (!child->isVisible()) continue;
        if (isCloseButton(*child)) {
            keepTitleBar(*child->getParent(), child->worldBox(), kept);
            keepBoardsOwn(*child->getParent(), kept);
        } else {
            keepTitleBars(*child, kept);
        }
    }
}

/// The same for a board whose close button a lesson has lifted above its dimming, as it does to show the
/// way out once the lesson is done: the button then stands in the lesson's overlay, away from its board.
void keepLiftedTitleBars(const gui::Root& root, std::vector<Kept>& kept) {
    for (const NewbieForm* lesson : NewbieForm::live()) {
        if (lesson->getRoot() != &root || !isShown(*lesson)) continue;
        for (const auto& [widget, board] : lesson->lifted()) {
            if (widget->isVisible() && isCloseButton(*widget) && isShown(*board)) {
                keepTitleBar(*board, widget->worldBox(), kept);
                keepBoardsOwn(*board, kept);
            }
        }
    }
}

/// What a queued box draws, but a layer that dims the whole window.
void keepBoard(const gui::Form& box, std::vector<Kept>& kept) {
    const engine::Rect window{{}, engine::winSize()};
    std::vector<Kept> parts;
    keepRows(box, window, parts);
    std::ranges::copy_if(parts, std::back_inserter(kept),
                         [&window](const Kept& part) { return part.box.size != window.size; });
}

/// The wider side of the window beside what spans `left` to `right` across it, the tips narrowed to it; none
/// where a tip does not fit in it.
std::optional<Room> besideOf(float left, float right, const Room& across) {
    const float width = engine::winSize().width;
    const float side = std::max(left, width - right) - 2 * kTipGap;
    if (side < kLeastRoomBeside) return std::nullopt;
    const float sideX = width - right >= left ? right + (width - right) / 2 : left / 2;
    return Room{sideX, 0, across.ceiling, across.wanted, side, false};
}

/// A form may hold what tips would cover: a story dialogue's box while it speaks, a box's board, a list's
/// rows, or lines that it names itself, as a card's rows. A form that leaves no band across the window clear
/// gives a column of its own, and the tips stand in it, narrowed to it; where its rows leave no room, they
/// stand beside it. A lesson's hands and bubbles are kept clear too, and where no band across the window
/// passes them, the tips stand beside them, as on a board beside the bubble at its exit. So are the hands and
/// markers that a form shows by itself, which open no room beside them. What a form names,
/// its boards' title bars and the labels that it declares, is kept clear as those are.
Rooms roomsOnScreen() {
    const engine::Size window = engine::winSize();
    const Room across{window.width / 2, 0, window.height, window.height * kTipLineHeight, 0, false};
    Rooms rooms{{across}, {}};
    const gui::Root* root = gui::Desktop::currentRoot();
    if (!root) return rooms;
    std::vector<const gui::Form*> shown;
    std::ranges::copy_if(root->forms(), std::back_inserter(shown),
                         [](const gui::Form* form) { return form->isVisible(); });
    const std::vector<engine::Rect> hiddenBelow = hiddenByBoardsAbove(shown);
    Span pointers;
    for (std::size_t i = 0; i < shown.size(); ++i) {
        const gui::Form* form = shown[i];
        const std::size_t keptBefore = rooms.kept.size();
        if (const auto* dialogue = dynamic_cast<const DialogForm*>(form)) {
            if (const engine::Rect box = dialogue->shownBox(); hasArea(box))
                rooms.kept.push_back({box, true});
        } else if (dynamic_cast<const DialogBase*>(form)) {
            keepBoard(*form, rooms.kept);
        }
        if (const auto* keeper = dynamic_cast<const KeepsTipsClear*>(form)) {
            if (const engine::Rect column = keeper->tipsStandIn(); hasArea(column)) {
                rooms.choices = {{column.centre().x, column.minY(), column.maxY(), across.wanted,
                                  column.size.width, true}};
                if (const auto beside = besideOf(column.minX(), column.maxX(), across))
                    rooms.choices.push_back(*beside);
            }
            if (const engine::Rect box = keeper->tipsStandAbove(); hasArea(box))
                rooms.kept.push_back({.box = box, .onlyAbove = true, .card = true});
            if (const engine::Rect row = keeper->tipsStandOffRow(); hasArea(row))
                rooms.kept.push_back({row, false});
            for (const engine::Rect& name : keeper->namesShown())
                rooms.kept.push_back({name, false, true, true});
        }
        if (!dynamic_cast<const NewbieForm*>(form)) keepTitleBars(*form, rooms.kept);
        if (dynamic_cast<const BoardForm*>(form)) keepBoardsOwn(*form, rooms.kept);
        keepListRows(*form, rooms.kept);
        keepOwnPointers(*form, {{}, window}, rooms.kept);
        if (const engine::Rect& cover = hiddenBelow[i]; hasArea(cover)) {
            for (std::size_t each = keptBefore; each < rooms.kept.size(); ++each) {
                Kept& kept = rooms.kept[each];
                const engine::Rect inWindow = kept.box.intersection({{}, window});
                kept.unseen = cover.intersection(inWindow) == inWindow;
            }
        }
    }
    keepLiftedTitleBars(*root, rooms.kept);
    keepPointers(*root, rooms.kept, pointers);
    if (const auto beside = pointers ? besideOf(pointers->first, pointers->second, across) : std::nullopt)
        rooms.choices.push_back(*beside);
    return rooms;
}

/// Where the newest tip's middle stands in a room where nothing is in the way.
float wantedIn(const Room& room, float below) {
    return room.fromFoot ? std::max(room.wanted, room.floor + kTipGap + below) : room.wanted;
}

/// The tips of a stack in a room: they reach `below` under the newest tip's middle and `above` over it, and
/// are `width` wide.
struct Stack {
    float below;
    float above;
    float width;
};

bool isInTheWay(const Kept& each, const Room& room, const Stack& stack) {
    return each.box.maxX() > room.x - stack.width / 2 && each.box.minX() < room.x + stack.width / 2;
}

/// Whether the stack, its newest tip's middle at `line`, covers what is kept, or stands below what it must
/// stand above.
bool covers(const Kept& each, float line, const Stack& stack) {
    const bool across = line - stack.below < each.box.maxY() && line + stack.above > each.box.minY();
    return across || (each.onlyAbove && line - stack.below < each.box.maxY());
}

/// The height of the newest tip's middle at which the stack stands in the room clear of all that is kept, as
/// near as may be to where it is wanted; nothing where it cannot.
std::optional<float> clearLine(const Room& room, const std::vector<Kept>& kept, const Stack& stack) {
    const auto [below, above, width] = stack;
    std::vector<const Kept*> inTheWay;
    for (const Kept& each : kept) {
        if (isInTheWay(each, room, stack)) inTheWay.push_back(&each);
    }
    const auto isClear = [&](float line) {
        if (line - below < room.floor || line + above > room.ceiling) return false;
        return std::ranges::none_of(inTheWay, [&](const Kept* each) { return covers(*each, line, stack); });
    };
    const float wanted = wantedIn(room, below);
    std::vector<float> lines{wanted, room.floor + kTipGap + below};
    for (const Kept* each : inTheWay) {
        lines.push_back(each->box.maxY() + kTipGap + below);
        if (!each->onlyAbove) lines.push_back(each->box.minY() - kTipGap - above);
    }
    std::optional<float> best;
    for (const float line : lines) {
        if (isClear(line) && (!best || std::abs(line - wanted) < std::abs(*best - wanted))) best = line;
    }
    return best;
}

}  // namespace

TipManager::TipManager()
    : m_tipLayer(engine::make<engine::Node>()),
      m_tipLine(engine::create<engine::Node>()),
      m_noticeBar(engine::create<Notice>()) {
    place(m_tipLayer.get(), kTipLayer);
    m_noticeBar->setScaleX(windowScaleX());
    attach(m_tipLayer, m_noticeBar, at(-m_tipLayer->getPositionX(), kNoticeBarY).exact());
    m_tipLayer->addChild(m_tipLine);
    placeTipLine({engine::winSize().width / 2, engine::winSize().height * kTipLineHeight});
    Director::instance().setOverlay(m_tipLayer);
    // After the frame's timers: the tips stand clear of the rows as a list has laid them out in that frame.
    Director::instance().setLateUpdate({this, &TipManager::arrange});
    Director::instance().scheduler().schedule({this, &TipManager::countTime});

    pushNoticeByConfig();
    Director::instance().scheduler().schedule({this, &TipManager::beginShowNotice}, kNoticeCheckSeconds);
    listen(GBE_ALERT_QUEUE_EMPTY, &TipManager::beginShowTip);
}

TipManager::~TipManager() {
    m_tipLayer->cleanup();
    Director::instance().setOverlay(nullptr);
    Director::instance().setLateUpdate({});
}

// Tips

TipBox* TipManager::pushTip(const std::string& text, const FontStyleMap& styles, bool unasked) {
    m_pendingTips.push_back(engine::make<TipBox>(text, styles, unasked));
    // On the next frame, so that the tips of one reply are placed together, behind any box that it raises.
    Director::instance().scheduler().scheduleOnce({this, &TipManager::beginShowTip}, 0);
    return m_pendingTips.back();
}

// The frame's late update places them, on the screen that the frame has switched to.
void TipManager::beginShowTip() {
    if (!mustWait()) placeWaitingTips();
}

// A tip comes below those shown but for one that it would push away before the player has read it: it waits
// for that one to have stayed its moment, so that every tip is read, also of a reply that brings three.
void TipManager::placeWaitingTips() {
    m_waiting = Waiting::forNothing;
    while (!m_pendingTips.empty()) {
        if (pushesAwayUnread()) {
            m_waiting = Waiting::forTheOlderToBeRead;
            return;
        }
        placeTip(m_pendingTips.front());
        m_pendingTips.pop_front();
    }
}

bool TipManager::pushesAwayUnread() const {
    return std::ranges::any_of(m_shownTips,
                               [](const TipBox* tip) { return tip->hasMadeRoom() && !tip->hasStayed(); });
}

bool TipManager::mustWait() const {
    const AlertDialogManager* dialogs = AlertDialogManager::existingInstance();
    return m_waitForAlerts && dialogs && (dialogs->size() > 0 || dialogs->isHolding());
}

bool TipManager::boxShows() const {
    const AlertDialogManager* dialogs = AlertDialogManager::existingInstance();
    return m_waitForAlerts && dialogs && dialogs->current() && dialogs->current()->isVisible();
}

// A tip that has made room for a newer one once goes with the next.
void TipManager::placeTip(TipBox* tip) {
    for (TipBox* older : std::vector(m_shownTips)) {
        if (!older->makeRoom()) popTip(older);
    }
    m_tipLine->addChild(tip);
    m_shownTips.emplace_back(tip);
}

std::vector<float> TipManager::stackHeights() const {
    std::vector<float> heights(m_shownTips.size());
    for (std::size_t i = m_shownTips.size(); i-- > 1;) {
        const float clear = (m_shownTips[i]->bandHeight() + m_shownTips[i - 1]->bandHeight()) / 2 + kTipGap;
        heights[i - 1] = heights[i] + clear;
    }
    return heights;
}

// Every frame the tips stand as one stack, the newest lowest, where they cover nothing that the screen keeps
// clear; where the stack finds no such room, a newest tip that has not appeared waits for the older ones to
// go, else the oldest go, and a lone tip that finds none waits for one before it appears, as news also after.
// A tip appears once those above it have risen out of its way, so that no tip is drawn over another. The tips
// that wait come once what they waited for is over.
void TipManager::arrange() {
    const bool waitedEnough = m_waiting == Waiting::forTheOlderToBeRead ? !pushesAwayUnread()
                              : m_waiting == Waiting::forTheOlderToGo   ? m_shownTips.empty()
                                                                        : false;
    if (waitedEnough && !mustWait()) placeWaitingTips();
    const float seconds = std::exchange(m_secondsSinceArranged, 0.0f);
    if (boxShows()) holdBackTips();
    if (m_shownTips.empty()) return;
    const float scale = m_tipLayer->getScale();
    std::vector<float> heightsBefore;
    for (const TipBox* tip : m_shownTips) heightsBefore.push_back(tip->bandHeight());
    const Rooms rooms = roomsOnScreen();
    const auto below = [&] { return m_shownTips.back()->bandHeight() / 2 * scale; };
    const auto fitTo = [&](const Room& room) {
        for (TipBox* tip : m_shownTips) tip->fitWidth(room.width / scale);
    };
    const auto stackIn = [&](const Room& room) {
        fitTo(room);
        float width = 0;
        for (const TipBox* tip : m_shownTips)
            width = std::max(width, tip->getContentSize().width * tip->getScaleX());
        const float above = (stackHeights().front() + m_shownTips.front()->bandHeight() / 2) * scale;
        return Stack{below(), above, width * scale};
    };
    const auto lineIn = [&](const Room& room, const std::vector<Kept>& kept) {
        return clearLine(room, kept, stackIn(room));
    };
    // What a board hides is not read, and nothing keeps the tips off it. Where no line is clear of all else,
    // a lone tip may stand below a form's card. News that came unasked then waits for a line. An answer to
    // what the player did shows at once, and leaves readable first all but a board's buttons and lines, then
    // all of that but what a form names, then, once it has appeared, all but the rows of lists. A stack of
    // tips stands on none of them: its newest waits, or its oldest goes.
    const auto without = [](const std::vector<Kept>& from, bool Kept::*what) {
        std::vector<Kept> left;
        std::ranges::copy_if(from, std::back_inserter(left),
                             [what](const Kept& each) { return !(each.*what); });
        return left;
    };
    const std::vector<Kept> seen = without(rooms.kept, &Kept::unseen);
    std::vector<Kept> underCards = seen;
    for (Kept& each : underCards) each.onlyAbove = each.onlyAbove && !each.card;
    const std::vector<Kept> offBoard = without(underCards, &Kept::onBoard);
    const std::vector<Kept> unnamed = without(offBoard, &Kept::yields);
    std::vector<Kept> always;
    std::ranges::copy_if(seen, std::back_inserter(always),
                         [](const Kept& each) { return each.always || each.onlyAbove; });

    const Room* room = &rooms.choices.front();
    std::optional<float> line;
    for (;;) {
        const auto firstClearOf = [&](const std::vector<Kept>& kept) {
            return std::ranges::find_if(rooms.choices, [&](const Room& each) {
                line = lineIn(each, kept);
                return line.has_value();
            });
        };
        auto found = firstClearOf(seen);
        const bool lone = m_shownTips.size() == 1;
        TipBox* oldest = m_shownTips.front();
        if (found == rooms.choices.end() && lone && std::ranges::any_of(seen, &Kept::card))
            found = firstClearOf(underCards);
        if (found == rooms.choices.end() && lone && oldest->isUnasked()) {
            // News waits, unseen, until the screen leaves it a line: also news that has appeared, when a
            // board has come over it before it was read. News that is fading out goes.
            if (oldest->hasStayed()) {
                popTip(oldest);
            } else if (oldest->hasAppeared()) {
                oldest->withdraw();
            } else {
                oldest->waitWithNoLine();
            }
            return;
        }
        if (found == rooms.choices.end() && lone && offBoard.size() < underCards.size())
            found = firstClearOf(offBoard);
        if (found == rooms.choices.end() && lone && unnamed.size() < offBoard.size())
            found = firstClearOf(unnamed);
        if (found != rooms.choices.end()) {
            room = &*found;
            break;
        }
        if (lone) {
            // An answer that finds no room waits, unseen, until the screen leaves it one.
            if (!oldest->hasAppeared()) return;
            // One that has appeared stands where it is wanted in the first room, unless a lesson's hand or
            // bubble, what a form names or a box that it stands above is there: it then takes the first line
            // clear of those.
            const Stack stack = stackIn(*room);
            line = wantedIn(*room, below());
            const bool onAPointer = std::ranges::any_of(always, [&](const Kept& each) {
                return isInTheWay(each, *room, stack) && covers(each, *line, stack);
            });
            if (!onAPointer) break;
            if (found = firstClearOf(always); found != rooms.choices.end()) {
                room = &*found;
                break;
            }
            fitTo(*room);
            line = wantedIn(*room, below());
            break;
        }
        // News that waits unseen steps aside for the tips after it, and comes once they have gone.
        if (oldest->isUnasked() && !oldest->hasAppeared()) {
            stepAside(heightsBefore);
            continue;
        }
        // A newer tip that has not appeared waits for the older one to go, rather than push it away unread.
        if (TipBox* newest = m_shownTips.back(); !newest->hasAppeared()) {
            const engine::Ptr<TipBox> held(newest);
            newest->removeFromParent();
            m_shownTips.pop_back();
            heightsBefore.pop_back();
            m_shownTips.back()->takeBackRoom();
            m_pendingTips.push_front(held);
            m_waiting = Waiting::forTheOlderToGo;
            continue;
        }
        // Else the oldest goes: news that has not stayed its moment steps aside, to come again.
        if (oldest->isUnasked() && !oldest->hasStayed()) {
            stepAside(heightsBefore);
            continue;
        }
        popTip(oldest);
        heightsBefore.erase(heightsBefore.begin());
    }

    bool resized = false;
    for (std::size_t i = 0; i < m_shownTips.size(); ++i)
        resized = resized || m_shownTips[i]->bandHeight() != heightsBefore[i];
    // A tip glides only within the stack where it stands: where the stack moves to another line, the tips go
    // there at once rather than pass over what the line was chosen to keep clear.
    const engine::Vec2 lineAt{room->x, *line};
    const bool moved = lineAt != m_lineAt;
    m_lineAt = lineAt;
    const std::vector<float> heights = stackHeights();
    for (std::size_t i = 0; i < m_shownTips.size(); ++i)
        m_shownTips[i]->standAt(heights[i], resized || moved || !m_shownTips[i]->hasAppeared());
    placeTipLine(lineAt);
    for (TipBox* tip : m_shownTips) {
        if (!tip->hasAppeared()) {
            tip->waitWithALine(seconds);
            // News that waits for its moment holds back no answer below it.
            if (!tip->hasSettled()) continue;
            tip->show({this, &TipManager::popTip});
            break;
        }
        if (!tip->isInPlace()) break;
    }
}

void TipManager::stepAside(std::vector<float>& heightsBefore) {
    const engine::Ptr<TipBox> held(m_shownTips.front());
    held->withdraw();
    held->removeFromParent();
    m_shownTips.erase(m_shownTips.begin());
    heightsBefore.erase(heightsBefore.begin());
    m_pendingTips.push_front(held);
    m_waiting = Waiting::forTheOlderToGo;
}

// The tips give way to a box, as the level-up's or a feature's announcement, which comes over the window and
// may grow over it: those read go, the others go back to the head of the queue, which brings them again once
// the boxes have gone.
void TipManager::holdBackTips() {
    for (std::size_t i = m_shownTips.size(); i-- > 0;) {
        const engine::Ptr<TipBox> held(m_shownTips[i]);
        if (held->hasStayed()) {
            popTip(held);
            continue;
        }
        held->withdraw();
        held->removeFromParent();
        m_shownTips.erase(m_shownTips.begin() + static_cast<std::ptrdiff_t>(i));
        m_pendingTips.push_front(held);
        m_waiting = Waiting::forTheOlderToGo;
    }
}

void TipManager::placeTipLine(engine::Vec2 line) {
    place(m_tipLine, at((line - m_tipLayer->getPosition()) * (1 / m_tipLayer->getScale())).exact());
}

void TipManager::popTip(engine::Node* tip) {
    tip->removeFromParent();
    std::erase(m_shownTips, tip);
}

// Notices

void TipManager::pushNoticeByConfig() {
    const Json::Value& table = tables().notice();
    for (int i = 0; i < json::size(table); ++i)
        m_notices.push_back(NoticeInfo::fromTable(json::at(table, i)));
}

void TipManager::pushNoticeByServer(const Json::Value& list) {
    for (const Json::Value& record : list) m_notices.push_back(NoticeInfo::fromServer(record));
}

void TipManager::beginShowNotice() {
    if (!m_noticeEnabled) return;
    const std::time_t now = engine::Clock::wallSeconds();
    for (NoticeInfo& notice : std::exchange(m_notices, {})) {
        const bool due = notice.isDue(now);
        if (due) m_noticeBar->scroll(notice);
        if (!due || notice.planRepeat(now)) m_notices.push_back(std::move(notice));
    }
}
