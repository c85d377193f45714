// The fixture of journeys through the tutorial. A journey takes the story up where the server has left a role
// (tests/server/StoryPoints.h) and plays as a newcomer who does only what the tutorial asks.
#pragma once

#include <algorithm>
#include <functional>
#include <limits>
#include <optional>
#include <ranges>

#include "Classes/entity/Task.h"
#include "Classes/entity/TaskList.h"
#include "Classes/gui/TutorialGuide.h"
#include "Classes/gui/form/DialogForm.h"
#include "Classes/gui/form/NewFunctionForm.h"
#include "Classes/gui/scene/MissionZone/MissionForm.h"
#include "Classes/gui/scene/MissionZone/MissionItem.h"
#include "Classes/gui/scene/MissionZone/WorldForm.h"
#include "Classes/gui/scene/sailing/SailForm.h"
#include "Classes/gui/scene/sailing/SeaPointGrid.h"
#include "Classes/gui/widget/CheckPoint.h"
#include "tarsex/tarsex_gui/controls/MagicText.h"
#include "tests/journeys/home/HomeJourney.h"
#include "tests/server/StoryPoints.h"

class FirstStepsJourney : public HomeJourney {
protected:
    using HomeJourney::HomeJourney;

    /// The overlay's hands and bubbles stand at this depth, above what it lifts.
    static constexpr int kPointerDepth = 10;

    /// Logs in as a beginner whom the story has left at `point`.
    void takeUpAt(
        const server::StoryPoint& point,
        const std::function<void(server::Command&)>& andThen = [](server::Command&) {}) {
        editRole(As::Beginner, [&](server::Command& command) {
            server::putAt(command, point);
            andThen(command);
        });
        arrive(As::Beginner);
    }

    /// In the harbour, whatever the overlay points at there.
    static bool isHomeOnTop() {
        if (desktop().roots().size() != 1) return false;
        for (gui::Form* form : all<gui::Form>()) {
            if (!dynamic_cast<NewbieForm*>(form)) return dynamic_cast<HomeForm*>(form) != nullptr;
        }
        return false;
    }

    /// Reads each dialogue to its end, closes what announces something new, goes through battles, taps what
    /// the overlay lifts and follows a hand that a screen shows by itself, until `done` holds. Where nothing
    /// points for a while, it goes on as the lesson's task says (goOnAlone). Fails when the tutorial asks for
    /// nothing more before that.
    void followUntil(const std::function<bool()>& done, const std::string& what) {
        constexpr int kQuietRounds = 12;
        // Where nothing points, the player waits this many rounds for guidance before going on alone.
        constexpr int kPatientRounds = 6;
        constexpr int kMostSteps = 120;
        constexpr int kMostRounds = 600;
        for (int quiet = 0, steps = 0, rounds = 0;
             quiet < kQuietRounds && steps < kMostSteps && rounds < kMostRounds; ++quiet, ++rounds) {
            const std::size_t sent = sentRequests().size();
            const int step = tutorial::step();
            wait(0.5);
            if (done()) return;
            if (takeOneStep() || (quiet >= kPatientRounds && goOnAlone())) {
                quiet = 0;
                ++steps;
            } else if (sentRequests().size() != sent || tutorial::step() != step) {
                quiet = 0;  // the game goes on by itself, as a ship that sails its course
            }
        }
        ADD_FAILURE() << "the tutorial stopped at step " << tutorial::step() << " before " << what << "\n"
                      << dump();
    }

    /// Until the step or one shortly after it: a tap may take several steps at once. Steps also go back (a
    /// lost fight sends the player from 110 to 73), so one far beyond does not count.
    void followToStep(int step) {
        constexpr int kStepsAtOnce = 10;
        followUntil([step] { return tutorial::step() >= step && tutorial::step() <= step + kStepsAtOnce; },
                    "step " + std::to_string(step));
    }

    /// The widget that the overlay on top lifts, if any; of several, the one nearest to its hand or bubble.
    gui::Widget* lifted() {
        const std::vector<NewbieForm*> overlays = all<NewbieForm>();
        if (overlays.empty()) return nullptr;
        std::vector<gui::Widget*> widgets;
        std::optional<engine::Vec2> pointer;
        for (const engine::Ptr<engine::Node>& child : overlays.front()->getChildren()) {
            auto* widget = dynamic_cast<gui::Widget*>(child.get());
            if (!widget || !widget->isVisible()) continue;
            if (widget->getZOrder() != kPointerDepth) {
                widgets.push_back(widget);
            } else if (!pointer) {
                pointer = widget->boundingBoxToScene().centre();
            }
        }
        if (widgets.empty()) return nullptr;
        if (!pointer) return widgets.front();
        return *std::ranges::min_element(widgets, {}, [&pointer](const gui::Widget* widget) {
            const engine::Vec2 away = widget->boundingBoxToScene().centre() - *pointer;
            return away.x * away.x + away.y * away.y;
        });
    }

    const TaskList& tasks() { return *thePlayer().m_taskList; }
    bool holds(const char* task) { return tasks().getTask(task) != nullptr; }

    /// What the server has stored of a role's guide task: its progress, or null once it is finished.
    Json::Value storedTask(const char* task) { return roleState()["tasks"][task]; }
    bool isFinishedOnServer(const char* task) { return roleState()["finishedTasks"].isMember(task); }
    /// A client setting as the server keeps it for the next login.
    std::string storedSetting(const char* name) {
        return roleState()["lasting"]["clientSet"][name].asString();
    }

    /// The hand's picture points to the right, or to the left when mirrored; its anchor is the fingertip.
    struct Aim {
        Vec2 tip;
        Vec2 towards;  ///< of length 1
    };
    static Aim aimOf(const gui::Widget& hand) {
        const Vec2 tip{hand.getAnchorPoint().x * hand.getContentSize().width,
                       hand.getAnchorPoint().y * hand.getContentSize().height};
        const Vec2 ahead = tip + Vec2{hand.isFlipX() ? -1.0f : 1.0f, 0};
        const Vec2 from = hand.convertToWorldSpace(tip);
        const Vec2 towards = hand.convertToWorldSpace(ahead) - from;
        return {from, towards / towards.length()};
    }

    /// A hand that a screen shows by itself keeps its fingertip on or just outside the edge of `target` and
    /// points into it, all along a second of its bounce.
    void expectLoneHandOn(const drive::Target& target) {
        constexpr float kNear = 6;
        const auto& hand = dynamic_cast<gui::Widget&>(*expect(picture("quest_hand.png")).node);
        const engine::Ptr<engine::Node> keep(const_cast<gui::Widget*>(&hand));
        const Rect box = dynamic_cast<gui::Widget&>(*expect(target).node).boundingBoxToScene();
        float farthest = 0;
        for (int frame = 0; frame < 60 && hand.getParent(); ++frame) {
            const Aim aim = aimOf(hand);
            farthest = std::max(farthest, distance(aim.tip, box));
            EXPECT_LE(distance(aim.tip + aim.towards * kNear, box), distance(aim.tip, box)) << "points away";
            step();
        }
        EXPECT_LE(farthest, kNear) << "the hand strays from its target's edge";
    }

    /// Where the hand's fingertip stands farthest back from what it points at, over a second of its swing.
    Aim mostWithdrawnOf(const gui::Widget& hand) {
        Aim withdrawn = aimOf(hand);
        const auto along = [&withdrawn](const Aim& aim) {
            return aim.tip.x * withdrawn.towards.x + aim.tip.y * withdrawn.towards.y;
        };
        for (int frame = 0; frame < 60; ++frame) {
            step();
            if (const Aim now = aimOf(hand); along(now) < along(withdrawn)) withdrawn = now;
        }
        return withdrawn;
    }

private:
    /// At sea the overlay lifts the cells of a course, and the hand runs along it: the player traces it.
    bool traceCourse() {
        const std::vector<SailForm*> voyages = all<SailForm>();
        if (voyages.empty() || voyages.front()->fixedPath().empty()) return false;
        const std::vector<NewbieForm*> overlays = all<NewbieForm>();
        if (overlays.empty()) return false;
        const auto& lifted = overlays.front()->getChildren();
        if (std::ranges::none_of(lifted, [](const auto& child) {
                return dynamic_cast<const SeaPointGrid*>(child.get()) != nullptr;
            }))
            return false;
        const SailForm& voyage = *voyages.front();
        std::vector<Vec2> course;
        std::vector<Rect> cells;
        for (const SailPoint* point : voyage.fixedPath()) {
            cells.push_back(voyage.getSeaPointWgt(point)->worldBox());
            course.push_back(cells.back().centre());
        }
        expectTheCourseHandToTraceIt(cells);
        // The player ends the course on the marker where one stands, as on the whirlpool of an area's end.
        if (const gui::Widget* marker = voyage.getSeaPointWgt(voyage.fixedPath().back())->eventImg())
            course.back() = markerMiddle(*marker);
        drag(course);
        return true;
    }

    /// Where a marker at sea shows its middle: the whirlpool at an area's end stands on a foot, and its
    /// middle lies 88 of its 140 points from its picture's top (content/sailing/sailing.art).
    static Vec2 markerMiddle(const gui::Widget& marker) {
        constexpr float kWhirlpoolMiddle = 1 - 88.0f / 140;
        const float up = marker.pictureName() == "event_chuansong1.png" ? kWhirlpoolMiddle : 0.5f;
        return marker.convertToWorldSpace(marker.getContentSize().at(0.5f, up));
    }

    /// The hand that shows a course runs through the cells of the course only, over two of its sweeps, and
    /// starts each again from the ship's cell.
    void expectTheCourseHandToTraceIt(const std::vector<Rect>& cells) {
        constexpr int kRouteHandTag = 110;
        constexpr float kLegSeconds = 0.3f;
        constexpr float kJump = 40;  // a hand put back at its rest moves this far in one frame
        const gui::Widget* hand = nullptr;
        for (const drive::Sight& sight : picture("quest_hand.png").find()) {
            if (sight.node->getTag() == kRouteHandTag) hand = dynamic_cast<const gui::Widget*>(sight.node);
        }
        ASSERT_NE(hand, nullptr) << "no hand shows the course";
        const engine::Ptr<engine::Node> keep(const_cast<gui::Widget*>(hand));
        const int frames = static_cast<int>(2 * (kLegSeconds * static_cast<float>(cells.size()) + 1) * 60);
        std::optional<Vec2> last;
        int rests = 0;
        for (int frame = 0; frame < frames && hand->getParent(); ++frame) {
            const Vec2 tip = aimOf(*hand).tip;
            const bool onCourse =
                std::ranges::any_of(cells, [tip](const Rect& cell) { return cell.contains(tip); });
            EXPECT_TRUE(onCourse) << "the course's hand leaves the course at " << tip.x << ", " << tip.y;
            if (!onCourse) return;
            if (last && tip.distanceTo(*last) > kJump) {
                ++rests;
                EXPECT_TRUE(cells.front().contains(tip)) << "the course's hand starts off the ship's cell";
            }
            last = tip;
            step();
        }
        EXPECT_GE(rests, 1) << "the course's hand does not start again from the ship";
    }

    /// The mission that a guide task held asks to win, while it is not won: empty when there is none.
    std::string missionToWin() {
        constexpr char kMissionTask[] = "quest_type_01";
        for (const std::unique_ptr<Task>& task : tasks().m_tasks) {
            const std::string id = task->queryStr("resID");
            if (id.starts_with("quest_yd_") && !tasks().getIsTaskCompelte(id) &&
                json::asString(tables().task(), id, "targetType") == kMissionTask)
                return json::asString(tables().task(), id, "need");
        }
        return {};
    }

    static bool isWithin(const engine::Node* node, const engine::Node* ancestor) {
        for (; node; node = node->getParent()) {
            if (node == ancestor) return true;
        }
        return false;
    }

    static bool isWithinOverlay(const engine::Node* node) {
        for (; node; node = node->getParent()) {
            if (dynamic_cast<const NewbieForm*>(node)) return true;
        }
        return false;
    }

    /// A hand that the screen on top shows by itself, outside an overlay: it bounces beside what to tap, or
    /// sweeps from what to drag to where it goes.
    static gui::Widget* loneHand() {
        for (const drive::Sight& sight : picture("quest_hand.png").find()) {
            auto* hand = dynamic_cast<gui::Widget*>(sight.node);
            if (hand && sight.formsAbove == 0 && !isWithinOverlay(hand)) return hand;
        }
        return nullptr;
    }

    static float distance(Vec2 point, const engine::Rect& box) {
        const float dx = std::max({box.minX() - point.x, 0.0f, point.x - box.maxX()});
        const float dy = std::max({box.minY() - point.y, 0.0f, point.y - box.maxY()});
        return std::hypot(dx, dy);
    }

    /// A widget answers a tap when it or a part of it takes the tap.
    static bool answers(const gui::Widget& widget) {
        if (!widget.isVisible() || !widget.isEnabled()) return false;
        if (widget.clickTarget) return true;
        return std::ranges::any_of(widget.childWidgets(), [](const auto& child) { return answers(*child); });
    }

    /// The form that the overlay on top guides through.
    static std::string guided() {
        for (const gui::Form* form : drive::visibleForms()) {
            if (!dynamic_cast<const NewbieForm*>(form)) return drive::className(*form);
        }
        return "nothing";
    }

    /// The part of a hand's picture that its hand fills, the rest being the sticker's margin.
    static Rect bodyOf(const gui::Widget& hand) {
        constexpr float kMargin = 0.15f;
        const Rect box = hand.worldBox();
        return {box.origin + Vec2{box.size.width * kMargin, box.size.height * kMargin},
                {box.size.width * (1 - 2 * kMargin), box.size.height * (1 - 2 * kMargin)}};
    }

    /// The controls that take touches on the top `forms` forms (the overlay and the form that it guides), but
    /// the targets and what holds them or lies in them, each with what is left of it in view. A lifted target
    /// has left its parent, which still holds its place, as a bar holds its buttons.
    static std::vector<drive::Sight> otherControls(const std::vector<engine::Ptr<gui::Widget>>& targets,
                                                   int forms) {
        const auto related = [&targets](const drive::Sight& sight) {
            return std::ranges::any_of(targets, [&sight](const auto& target) {
                const Rect box = target->worldBox();
                const Rect both = box.intersection(sight.box);
                const auto area = [](const Rect& rect) { return rect.size.width * rect.size.height; };
                const bool holdsItsPlace = area(sight.box) > area(box) && area(both) * 2 >= area(box);
                return isWithin(sight.node, target.get()) || isWithin(target.get(), sight.node) ||
                       holdsItsPlace;
            });
        };
        std::vector<drive::Sight> controls;
        for (const drive::Sight& sight : drive::look()) {
            const auto* widget = dynamic_cast<const gui::Widget*>(sight.node);
            if (!widget || sight.formsAbove >= forms || dynamic_cast<const gui::Form*>(widget)) continue;
            if (!widget->clickTarget || !widget->isEnabled() || sight.box.size.width <= 0) continue;
            // A backdrop, a board or a scrolling view that takes touches lies under everything on it.
            const Size window = winSize();
            if (sight.box.size.width * sight.box.size.height > window.width * window.height / 8) continue;
            if (widget->pictureName() == "quest_hand.png" || related(sight)) continue;
            controls.push_back(sight);
        }
        return controls;
    }

    /// What is to be read or seen on the top `forms` forms, the texts and the portraits of the crew and the
    /// candidates, but those of the targets, of what holds them and of the overlay's own bubbles, each with
    /// what is left of it in view.
    static std::vector<drive::Sight> otherTexts(const std::vector<engine::Ptr<gui::Widget>>& targets,
                                                int forms) {
        std::vector<drive::Sight> texts;
        for (const drive::Sight& sight : drive::look()) {
            if (sight.formsAbove >= forms || isWithinOverlay(sight.node) || sight.box.size.width <= 0)
                continue;
            const bool isText = !sight.text.empty() && dynamic_cast<const gui::MagicText*>(sight.node);
            if (!isText && !isPortrait(sight.picture)) continue;
            const bool related = std::ranges::any_of(targets, [&sight](const auto& target) {
                return isWithin(sight.node, target.get()) || isWithin(target.get(), sight.node);
            });
            if (!related) texts.push_back(sight);
        }
        return texts;
    }

    /// The heads and busts of adventurers and players (content/world/adventurers.art).
    static bool isPortrait(const std::string& picture) { return picture.starts_with("npc"); }

    /// What of `others` a pointer's `body` lies on, by more than an edge; empty when none.
    static std::string coveredBy(const Rect& body, const std::vector<drive::Sight>& others) {
        constexpr float kOverlap = 4;
        for (const drive::Sight& other : others) {
            const Rect both = body.intersection(other.box);
            if (std::min(both.size.width, both.size.height) > kOverlap)
                return drive::className(*other.node) + " " + other.picture + " \"" + other.text + "\" by " +
                       std::to_string(int(both.size.width)) + "x" + std::to_string(int(both.size.height));
        }
        return {};
    }

    /// The part of a bubble's picture that its outline fills, without the room for its shadow below and for
    /// its stroke above (content/shared/interface.art).
    static Rect bubbleBodyOf(const gui::Widget& bubble) {
        constexpr float kRoomBelow = 6;
        constexpr float kRoomAbove = 1.5f;
        const Rect box = bubble.worldBox();
        const float scale = box.size.height / bubble.getContentSize().height;
        const float below = (bubble.isFlipY() ? kRoomAbove : kRoomBelow) * scale;
        const float above = (bubble.isFlipY() ? kRoomBelow : kRoomAbove) * scale;
        return {box.origin + Vec2{0, below}, {box.size.width, box.size.height - below - above}};
    }

    /// Whole in the window, but for a point that rounding leaves over its edge.
    static bool isWithinWindow(const Rect& box) {
        constexpr float kRounding = 1;
        const Size window = winSize();
        return box.minX() >= -kRounding && box.minY() >= -kRounding &&
               box.maxX() <= window.width + kRounding && box.maxY() <= window.height + kRounding;
    }

    /// Where a bubble's arrow touches its target: the middle of the side that its picture points to.
    static Vec2 bubbleTip(const gui::Widget& bubble) {
        const Rect box = bubble.worldBox();
        if (bubble.pictureName() == "quest_yindao_shang.png") {
            // Its arrow stands near its right end (content/shared/interface.art).
            constexpr float kArrowAlong = 218 / 260.0f;
            return box.origin + box.size.at(kArrowAlong, bubble.isFlipY() ? 0 : 1);
        }
        return box.origin + box.size.at(bubble.isFlipX() ? 0 : 1, 0.5f);
    }

    /// Watches the overlay for a second, a whole swing of its hands: each fingertip stays on or just outside
    /// the edge of what the overlay lifts and points into it, and what a hand or a bubble points at answers a
    /// tap, also while a box that the step opened covers it. No hand lies on another control of the form that
    /// it guides through, and no hand or bubble on a text or a portrait there, which it may be explaining; a
    /// bubble lies on no control beside its target, and stands whole in the window.
    void expectPointersOnTheirTargets() {
        // A fingertip may stand this far outside its target's edge.
        constexpr float kNear = 6;
        constexpr int kSwingFrames = 60;
        const std::vector<NewbieForm*> overlays = all<NewbieForm>();
        const std::vector<gui::Form*> forms = drive::visibleForms();
        if (overlays.empty() || forms.empty()) return;
        // Below a box that the step opened, a pointer still shows, and must still show what will answer.
        const bool onTop = isWithin(overlays.front(), forms.front());
        const engine::Ptr<NewbieForm> overlay(overlays.front());
        std::vector<engine::Ptr<gui::Widget>> pointers;
        std::vector<engine::Ptr<gui::Widget>> targets;
        for (const engine::Ptr<engine::Node>& child : overlay->getChildren()) {
            auto* widget = dynamic_cast<gui::Widget*>(child.get());
            if (!widget || !widget->isVisible()) continue;
            (widget->getZOrder() == kPointerDepth ? pointers : targets).emplace_back(widget);
        }
        if (pointers.empty() || targets.empty()) return;
        const std::string where = " at step " + std::to_string(tutorial::step()) + " on " + guided();
        const auto distanceToNearest = [&targets](Vec2 tip) {
            return std::ranges::min(targets | std::views::transform([tip](const auto& target) {
                                        return distance(tip, target->boundingBoxToScene());
                                    }));
        };
        const auto answersNear = [&targets](Vec2 tip) {
            return std::ranges::any_of(targets, [tip](const auto& target) {
                return distance(tip, target->boundingBoxToScene()) <= kNear && answers(*target);
            });
        };
        const auto isHand = [](const gui::Widget& pointer) {
            return pointer.pictureName() == "quest_hand.png";
        };
        // A bubble touches its target with its arrow, a hand with its fingertip.
        const auto tipOf = [&isHand](const gui::Widget& pointer) {
            return isHand(pointer) ? aimOf(pointer).tip : bubbleTip(pointer);
        };
        std::vector<float> farthest(pointers.size(), 0);
        std::vector<std::optional<Vec2>> nearestTip(pointers.size());
        std::vector<bool> away(pointers.size(), false);
        // A pointer stands where nothing else takes touches and nothing is to be read: it comes from the
        // side where nothing else is.
        const std::vector<drive::Sight> others =
            onTop ? otherControls(targets, 2) : std::vector<drive::Sight>{};
        const std::vector<drive::Sight> texts = onTop ? otherTexts(targets, 2) : std::vector<drive::Sight>{};
        // A bubble may have to lie on a control further off, as the rows of a board below a close button in
        // its corner or the cells below a bag's panel, since its arrow names its target, but not on one
        // beside its target, which it would seem to name, nor on a text or a portrait, which are there to be
        // read.
        std::vector<drive::Sight> beside;
        for (const drive::Sight& other : others) {
            const bool inRow = std::ranges::any_of(targets, [&other](const auto& target) {
                const Rect box = target->boundingBoxToScene();
                const float middle = other.box.centre().y;
                return middle >= box.minY() && middle <= box.maxY();
            });
            if (inRow) beside.push_back(other);
        }
        std::vector<std::string> covered(pointers.size());
        std::vector<std::string> hidden(pointers.size());
        std::vector<bool> cut(pointers.size(), false);
        for (int frame = 0; frame < kSwingFrames && overlay->getParent(); ++frame) {
            for (std::size_t i = 0; i < pointers.size(); ++i) {
                const Rect body = isHand(*pointers[i]) ? bodyOf(*pointers[i]) : bubbleBodyOf(*pointers[i]);
                if (covered[i].empty()) covered[i] = coveredBy(body, isHand(*pointers[i]) ? others : beside);
                if (hidden[i].empty()) hidden[i] = coveredBy(body, texts);
                if (!isHand(*pointers[i]) && !isWithinWindow(body)) cut[i] = true;
                const Vec2 tip = tipOf(*pointers[i]);
                const float off = distanceToNearest(tip);
                farthest[i] = std::max(farthest[i], off);
                if (!nearestTip[i] || off < distanceToNearest(*nearestTip[i])) nearestTip[i] = tip;
                if (isHand(*pointers[i]) &&
                    distanceToNearest(tip + aimOf(*pointers[i]).towards * kNear) > off)
                    away[i] = true;
            }
            step();
        }
        if (!overlay->getParent()) return;
        for (std::size_t i = 0; i < pointers.size(); ++i) {
            const std::string what = (isHand(*pointers[i]) ? "the hand" : "the bubble") + where;
            EXPECT_TRUE(nearestTip[i] && answersNear(*nearestTip[i]))
                << what << " points at what does not answer\n"
                << dump();
            if (!onTop) continue;
            if (isHand(*pointers[i])) {
                EXPECT_LE(farthest[i], kNear)
                    << what << " strays from its target's edge by " << farthest[i] << "\n"
                    << dump();
                EXPECT_FALSE(away[i]) << what << " points away from its target\n" << dump();
            }
            EXPECT_EQ(covered[i], "") << what << " lies on another control\n" << dump();
            EXPECT_EQ(hidden[i], "") << what << " lies on a text or a portrait\n" << dump();
            EXPECT_FALSE(cut[i]) << what << " runs out of the window\n" << dump();
            if (!covered[i].empty() || !hidden[i].empty() || cut[i])
                shot("covered-at-" + std::to_string(tutorial::step()));
        }
    }

    /// A hand that a screen shows by itself lies on no control of its form but the one that it taps at
    /// `into`.
    void expectLoneHandCoversNothingBut(const gui::Widget& hand, Vec2 into) {
        constexpr float kOverlap = 4;
        std::vector<engine::Ptr<gui::Widget>> targets;
        for (const drive::Sight& sight : drive::look()) {
            auto* widget = dynamic_cast<gui::Widget*>(sight.node);
            if (widget && sight.formsAbove == 0 && widget->clickTarget && sight.box.contains(into))
                targets.emplace_back(widget);
        }
        const Rect body = bodyOf(hand);
        for (const drive::Sight& other : otherControls(targets, 1)) {
            const Rect both = body.intersection(other.box);
            EXPECT_LE(std::min(both.size.width, both.size.height), kOverlap)
                << "the hand at step " << tutorial::step() << " lies on " << drive::className(*other.node)
                << " " << other.picture << " " << other.text << "\n"
                << dump();
        }
    }

    /// Watches the hand as a player would: one that bounces along its own direction is tapped just beyond
    /// its fingertip where it stands farthest back, since a hand on its target is right wherever it shows;
    /// one that sweeps across it is followed from the start of a sweep to its end. A hand that gives way to
    /// another while watched is left for the next look.
    bool followHand() {
        gui::Widget* found = loneHand();
        if (!found) return false;
        const engine::Ptr<engine::Node> keep(found);
        constexpr int kBounceFrames = 60;  // a hand bounces there and back in a second
        constexpr int kMostFrames = 300;   // two sweeps of the formation's hand
        constexpr float kJump = 40;        // a hand put back to its start moves this far in one frame
        constexpr float kIntoTarget = 6;   // beyond the fingertip
        const Vec2 towards = aimOf(*found).towards;
        const Vec2 across{-towards.y, towards.x};
        const auto along = [](Vec2 way) {
            return [way](const Aim& aim) { return aim.tip.x * way.x + aim.tip.y * way.y; };
        };
        const auto extent = [](const std::vector<Aim>& aims, const auto& measure) {
            const auto [least, most] = std::ranges::minmax(aims, {}, measure);
            return measure(most) - measure(least);
        };
        std::vector<Aim> seen;
        std::vector<std::size_t> jumps;
        for (int frame = 0; frame < kMostFrames && found->getParent() && jumps.size() < 2; ++frame) {
            seen.push_back(aimOf(*found));
            if (seen.size() > 1 && seen.back().tip.distanceTo(seen[seen.size() - 2].tip) > kJump)
                jumps.push_back(seen.size() - 1);
            if (frame >= kBounceFrames && extent(seen, along(across)) <= extent(seen, along(towards))) break;
            step();
        }
        if (!found->getParent() && loneHand()) return true;
        if (extent(seen, along(across)) <= extent(seen, along(towards))) {
            const Vec2 into = std::ranges::min(seen, {}, along(towards)).tip + towards * kIntoTarget;
            expectLoneHandCoversNothingBut(*found, into);
            tap(into);
            return true;
        }
        // A whole sweep lies between two jumps back to its start.
        const auto [first, last] = std::ranges::minmax(seen, {}, along(across));
        const Vec2 start = jumps.size() == 2 ? seen[jumps[0]].tip : first.tip;
        const Vec2 end = jumps.size() == 2 ? seen[jumps[1] - 1].tip : last.tip;
        drag({start, end});
        return true;
    }

    /// Where nothing points, the player does what the lesson's task asks: wins the mission that it names,
    /// raises a skill, opens the formation whose mark pulses, and leaves each screen once it is done there.
    /// Yet a step that asks for a tap shows a hand or a line: a player who must guess it is lost, and that
    /// fails the journey, which then goes on as that player would.
    bool goOnAlone() {
        const std::vector<gui::Form*> forms = drive::visibleForms();
        if (forms.empty() || sees(ofClass<DialogForm>()) || sees(ofClass<NewbieForm>())) return false;
        // Told before the tap, which may close the form.
        const std::string where =
            "step " + std::to_string(tutorial::step()) + " on " + drive::className(*forms.front());
        const bool acted = guessTheNextTap(forms.front());
        if (acted) ADD_FAILURE() << "nothing points at what to tap at " << where << "\n" << dump();
        return acted;
    }

    bool guessTheNextTap(gui::Form* top) {
        const std::string mission = missionToWin();
        if (dynamic_cast<HomeForm*>(top)) {
            if (!mission.empty()) {
                tap(picture("main_guanqia.png"));
                return true;
            }
            const drive::Target mark = picture("main_tishi.png").within(picture("main_zhenxing.png"));
            if (sees(mark) && expect(mark).node->runningActionCount() > 0) {
                tap(picture("main_zhenxing.png"));
                return true;
            }
            return false;
        }
        if (dynamic_cast<WorldForm*>(top)) {
            if (mission.empty()) {
                tap(picture("quest_huicheng.png"));
            } else {
                tap(ofClass<CheckPoint>().showing(picture("quest_zhizhen.png")));
            }
            return true;
        }
        if (dynamic_cast<MissionForm*>(top)) {
            if (mission.empty()) {
                tap(picture("all_guanbianniu.png"));
            } else {
                tap(ofClass<MissionItem>().showing(text(mission)));
            }
            return true;
        }
        // The bag that the bag's own finger opens has nothing for the lesson: the player looks and closes it.
        if (drive::className(*top) == "TeammateInfoForm") {
            tap(picture("all_guanbianniu.png"));
            return true;
        }
        if (drive::className(*top) == "AdvancedSkillsForm") {
            if (tasks().getIsTaskCompelte("quest_yd_08")) {
                tap(picture("all_guanbianniu.png"));
            } else if (sees(picture("skill_jbjinjie.png"))) {
                tap(picture("skill_jbjinjie.png"));
            } else {
                tap(picture("skill_jinjie.png"));
            }
            return true;
        }
        return false;
    }

    bool takeOneStep() {
        if (sees(ofClass<NewFunctionForm>())) {
            confirm();
            return true;
        }
        if (sees(ofClass<DialogForm>())) {
            tap(engine::Vec2{480, 320});
            return true;
        }
        if (traceCourse()) return true;
        expectPointersOnTheirTargets();
        if (gui::Widget* target = lifted()) {
            tap(target);
            return true;
        }
        if (followHand()) return true;
        if (sees(ofClass("BattleForm")) || sees(ofClass("SeaBattleForm"))) {
            if (sees(picture("all_queding.png"))) {
                confirm();
            } else {
                tap(engine::Vec2{20, 320});
            }
            return true;
        }
        return false;
    }
};
