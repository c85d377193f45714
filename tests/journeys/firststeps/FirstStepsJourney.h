// The fixture of journeys through the tutorial. A journey takes the story up where the server has left a role
// (tests/server/StoryPoints.h) and plays as a newcomer who does only what the tutorial asks.
#pragma once

#include <algorithm>
#include <functional>
#include <limits>
#include <map>
#include <optional>
#include <ranges>
#include <set>
#include <vector>

#include "Classes/entity/Dock/Sail.h"
#include "Classes/entity/Dock/SailPoint.h"
#include "Classes/entity/Dock/SeaArea.h"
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
#include "Classes/gui/scene/task/TaskListForm.h"
#include "Classes/gui/widget/CheckPoint.h"
#include "Classes/gui/widget/Drawn.h"
#include "engine/io/Bitmap.h"
#include "engine/render/Texture.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/SpriteFrame.h"
#include "tarsex/tarsex_gui/controls/MagicText.h"
#include "tests/journeys/NoticesClear.h"
#include "tests/journeys/home/HomeJourney.h"
#include "tests/server/StoryPoints.h"

class FirstStepsJourney : public HomeJourney {
protected:
    using HomeJourney::HomeJourney;

    /// The overlay's hands and bubbles stand at this depth, above what it lifts.
    static constexpr int kPointerDepth = 10;

    /// At every frame of a journey at which the screen is at rest, whatever the journey does, the screen
    /// shows one pointer at most, and none on what cannot be done now, and its notices read cleanly.
    void SetUp() override {
        HomeJourney::SetUp();
        Driver::watchFrames([this] {
            if (m_alsoWatch) m_alsoWatch();
            if (!currentPlayer()) return;
            const bool atRest = isScreenAtRest();
            const std::vector<gui::Form*> forms = drive::visibleForms();
            const bool anyPointer =
                std::ranges::any_of(forms, [](const gui::Form* form) { return showsAPointer(*form); });
            expectNoLongWait(forms, anyPointer);
            if (!atRest) return;  // a player acts on a screen at rest
            m_notices.check("at step " + std::to_string(tutorial::step()), [this](auto name) { shot(name); });
            if (!anyPointer) return;  // as through a battle, quickly
            const std::vector<drive::Sight> pointers = shownPointers();
            expectOneHandAtMost(pointers);
            expectPointersOnWhatCanBeDone(pointers);
            expectHandsPlain();
            expectDimmedWhereSwallowed(forms);
        });
    }

    /// A player who has done what a step asked waits for the next pointer no longer than a few seconds: from
    /// the last touch or the screen's arrival, through what the screen then shows by itself (what the step
    /// gave flying to its button, a light, a bar that scrolls), to the pointer. Nor does the tutorial's
    /// overlay dim the screen with nothing bright on it. A box, a line or an announcement asks for a tap of
    /// its own, and a battle or a voyage plays by itself.
    void expectNoLongWait(const std::vector<gui::Form*>& forms, bool anyPointer) {
        constexpr int kLongestWait = 210;  // frames: three seconds and a half
        constexpr int kLongestDim = 30;
        engine::Director& director = engine::Director::instance();
        const bool playsByItself = std::ranges::any_of(forms, [](const gui::Form* form) {
            const std::string name = drive::className(*form);
            return name == "BattleForm" || name == "SeaBattleForm" || name == "SailForm" ||
                   name == "SeaForm" || name == "WinForm" || name == "LoseForm";
        });
        const bool asksForATap =
            !forms.empty() && (drive::isDialogOnTop() || dynamic_cast<const DialogForm*>(forms.front()) ||
                               dynamic_cast<const NewFunctionForm*>(forms.front()) ||
                               drive::className(*forms.front()) == "UpLevelForm");
        const gui::Root* screen = gui::Desktop::currentRoot();
        const bool arrived = std::exchange(m_waitingOn, screen) != screen;
        if (director.input().isTouching() || arrived || playsByItself || asksForATap || forms.empty()) {
            m_waited = 0;
            m_dimmed = 0;
            return;
        }
        if (!anyPointer) {
            ++m_waited;
            const auto* overlay = dynamic_cast<const NewbieForm*>(forms.front());
            const bool showsNothing =
                overlay && std::ranges::none_of(overlay->getChildren(), [](const auto& child) {
                    const auto* widget = dynamic_cast<const gui::Widget*>(child.get());
                    return widget && widget->isVisible();
                });
            m_dimmed = showsNothing ? m_dimmed + 1 : 0;
            if (m_dimmed == kLongestDim && m_stepsDimmed.insert(tutorial::step()).second) {
                ADD_FAILURE() << "the overlay dims the screen with nothing on it at step " << tutorial::step()
                              << "\n"
                              << dump();
                shot("dimmed-at-" + std::to_string(tutorial::step()));
            }
            return;
        }
        const int waited = std::exchange(m_waited, 0);
        m_dimmed = 0;
        if (waited <= kLongestWait || !m_stepsWithLatePointers.insert(tutorial::step()).second) return;
        ADD_FAILURE() << "a pointer comes " << waited / 60.0f << " s after the last touch, at step "
                      << tutorial::step() << "\n"
                      << dump();
        shot("late-pointer-at-" + std::to_string(tutorial::step()));
    }

    /// As the driver's, beside the look at the pointers that every frame takes.
    void watchFrames(std::function<void()> watcher) { m_alsoWatch = std::move(watcher); }

    /// In the folder of the window's size, where a journey plays in several; also the shots of the checks.
    void shot(const std::string& name) { HomeJourney::shot(m_shotFolder + name); }
    std::string m_shotFolder;
    notices::Watch m_notices;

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

    /// Logs in as a beginner whose lessons are over, as the friends' lesson leaves them, with the rewards
    /// of the story that are due.
    void takeUpAfterTheLessons(const std::function<void(server::Command&)>& andThen = {}) {
        takeUpAt({.savedStep = 0, .held = {"quest_lv_16"}}, [&andThen](server::Command& command) {
            server::Tasks tasks(command);
            tasks.finish("quest_lv_16");
            tasks.giveDue();
            if (andThen) andThen(command);
        });
        wait(1);
    }

public:
    /// A lesson taken up at `point`, from `opener` tapped in the harbour if any, and the forms that it leads
    /// through, one after the other.
    struct LessonWay {
        server::StoryPoint point;
        const char* opener;
        std::initializer_list<const char*> forms;
    };

protected:
    /// Follows the lesson to each of its forms in turn until `mark` shows on it, there to do `there` with the
    /// form's class; then quits.
    void followToEach(const LessonWay& lesson, const drive::Target& mark,
                      const std::function<void(const char* form)>& there) {
        takeUpAt(lesson.point);
        if (lesson.opener) tap(picture(lesson.opener));
        for (const char* form : lesson.forms) {
            SCOPED_TRACE(form);
            followUntil([form, &mark] { return sees(mark) && sees(ofClass(form)); },
                        std::string("the way to ") + form);
            there(form);
        }
        quit();
    }

    /// Opens the formation from the harbour at its lesson and gives back the hand that sweeps there, kept
    /// alive by `keep`.
    gui::Widget& sweepingHandOfTheFormation(engine::Ptr<engine::Node>& keep) {
        tap(picture("main_zhenxing.png"));
        expect(ofClass("FormationForm"));
        settle();
        keep = expect(picture("quest_hand.png").within(ofClass("FormationForm"))).node;
        return dynamic_cast<gui::Widget&>(*keep);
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
            expectArrowsOnTheirMarks();
            expectHandsWhole();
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

    /// A player taps what the overlay lifts where its pointer shows it: exactly at the tip of its hand or
    /// bubble, where that stands farthest back on its swing. What it lifts with no pointer, the one bright
    /// thing on the dimmed screen, or with a hand that shows a drag, is tapped at its middle.
    void tapWhereTheOverlayPoints(gui::Widget& target) {
        const std::vector<NewbieForm*> overlays = all<NewbieForm>();
        gui::Widget* pointer = nullptr;
        for (const engine::Ptr<engine::Node>& child : overlays.front()->getChildren()) {
            auto* widget = dynamic_cast<gui::Widget*>(child.get());
            if (widget && widget->isVisible() && widget->getZOrder() == kPointerDepth) pointer = widget;
        }
        if (!pointer || showsADrag(*pointer)) return tap(&target);
        const engine::Ptr<engine::Node> keep(pointer);
        tap(mostWithdrawnOf(*pointer).tip);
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

    /// The hand's picture as its pixels show it, upright: how opaque each is, counted from its top left, and
    /// how a point counted so stands in the whole picture, in fractions of it from its bottom left.
    struct HandPixels {
        int width = 0;
        int height = 0;
        std::vector<int> alpha;  ///< row by row
        Vec2 corner;             ///< of the pixels in the whole picture, which may be trimmed
        Size whole;
        int at(int x, int y) const { return alpha[static_cast<std::size_t>(y * width + x)]; }
        Vec2 fraction(float x, float y) const {
            return {(corner.x + x) / whole.width, (corner.y + static_cast<float>(height) - y) / whole.height};
        }
    };
    static const HandPixels& handPixels() { return pixelsOf(utils::getSpriteFrame("quest_hand.png")); }

    /// The pixels of a picture of a sheet, read once.
    static const HandPixels& pixelsOf(const engine::SpriteFrame* frame) {
        static std::map<std::string, HandPixels> read;
        const std::string key = frame ? frame->getName() + "@" + frame->getTexture()->getPath() : "";
        if (const auto found = read.find(key); found != read.end()) return found->second;
        HandPixels& pixels = read[key];
        const std::optional<engine::Bitmap> sheet =
            frame ? engine::Bitmap::load(frame->getTexture()->getPath()) : std::nullopt;
        if (!sheet) return pixels;
        const Rect rect = frame->getRect();
        pixels.width = static_cast<int>(rect.size.width);
        pixels.height = static_cast<int>(rect.size.height);
        for (int y = 0; y < pixels.height; ++y) {
            for (int x = 0; x < pixels.width; ++x) {
                const Vec2 at = engine::pixelInTexture(
                    rect, frame->isRotated(), {(x + 0.5f) / pixels.width, 1 - (y + 0.5f) / pixels.height});
                const int column = static_cast<int>(at.x);
                const int row = static_cast<int>(at.y);
                pixels.alpha.push_back(sheet->contains(column, row) ? sheet->at(column, row).a : 0);
            }
        }
        // A trimmed picture stands in its untrimmed frame by its offset.
        pixels.whole = frame->getOriginalSize();
        pixels.corner = Vec2{pixels.whole.width, pixels.whole.height} * 0.5f + frame->getOffset() -
                        Vec2{rect.size.width, rect.size.height} * 0.5f;
        return pixels;
    }

    /// Whether opaque pixels lie on all four sides of a pixel of a picture, in its row and its column.
    static bool encloses(const HandPixels& pixels, int x, int y) {
        constexpr int kOpaque = 128;
        if (x < 0 || y < 0 || x >= pixels.width || y >= pixels.height) return false;
        const auto any = [&](int fromX, int fromY, int dx, int dy) {
            for (int cx = fromX, cy = fromY; cx >= 0 && cy >= 0 && cx < pixels.width && cy < pixels.height;
                 cx += dx, cy += dy) {
                if (pixels.at(cx, cy) >= kOpaque) return true;
            }
            return false;
        };
        return any(x, y, -1, 0) && any(x, y, 1, 0) && any(x, y, 0, -1) && any(x, y, 0, 1);
    }

    /// The sprite that `node` is when it shows a named picture whole, at the picture's own size; otherwise
    /// null, as for a panel of pieces or a stretched bar, whose box is what it shows.
    static const engine::Sprite* wholePictureOf(const engine::Node& node) {
        const auto* sprite = dynamic_cast<const engine::Sprite*>(&node);
        const engine::SpriteFrame* frame = sprite ? sprite->getDisplayFrame() : nullptr;
        const Size size = node.getContentSize();
        const bool whole = frame && !frame->getName().empty() &&
                           std::abs(size.width - frame->getOriginalSize().width) < 1 &&
                           std::abs(size.height - frame->getOriginalSize().height) < 1;
        return whole ? sprite : nullptr;
    }

    /// How far a point of the window lies from the nearest opaque pixel that `target` or a picture on it
    /// shows, up to `most`; nothing when neither shows a picture whole, as a panel of pieces or an invisible
    /// area, whose box is what it shows.
    static std::optional<float> distanceToDrawn(Vec2 point, const engine::Node& target, float most = 40) {
        constexpr int kOpaque = 128;
        std::optional<float> nearest;
        const std::function<void(const engine::Node&)> visit = [&](const engine::Node& node) {
            if (!node.isVisible()) return;
            if (const engine::Sprite* sprite = wholePictureOf(node)) {
                const Size size = node.getContentSize();
                const HandPixels& pixels = pixelsOf(sprite->getDisplayFrame());
                Vec2 local = node.convertToNodeSpace(point);
                if (sprite->isFlipX()) local.x = size.width - local.x;
                if (sprite->isFlipY()) local.y = size.height - local.y;
                const Rect box = node.worldBox();
                const float scale = size.width > 0 ? box.size.width / size.width : 1;
                // Counted from the top left of the trimmed pixels.
                const float x = local.x - pixels.corner.x;
                const float y = static_cast<float>(pixels.height) - (local.y - pixels.corner.y);
                // Inside a frame, as a cell's border round its empty middle, is on what the frame shows.
                if (encloses(pixels, static_cast<int>(std::floor(x)), static_cast<int>(std::floor(y)))) {
                    nearest = 0;
                    return;
                }
                const int reach = static_cast<int>(std::ceil(most / std::max(scale, 0.01f)));
                for (int row = std::max(0, static_cast<int>(y) - reach);
                     row < std::min(pixels.height, static_cast<int>(y) + reach + 1); ++row) {
                    for (int column = std::max(0, static_cast<int>(x) - reach);
                         column < std::min(pixels.width, static_cast<int>(x) + reach + 1); ++column) {
                        if (pixels.at(column, row) < kOpaque) continue;
                        const float dx = std::max({column - x, 0.0f, x - (column + 1.0f)});
                        const float dy = std::max({row - y, 0.0f, y - (row + 1.0f)});
                        const float away = std::hypot(dx, dy) * scale;
                        if (!nearest || away < *nearest) nearest = away;
                    }
                }
                if (!nearest) nearest = most;
            }
            for (const engine::Ptr<engine::Node>& child : node.getChildren()) visit(*child);
        };
        visit(target);
        return nearest;
    }

    /// The way that a pointer's picture points as it is drawn, upright: the hand and the side bubble to the
    /// right, the bubble with its arrow on top up, a map's arrow and the mission list's bubble down
    /// (content/shared/interface.art, content/shell/widgets.art).
    static Vec2 wayInPicture(const std::string& picture) {
        if (picture == "quest_yindao_shang.png") return {0, 1};
        if (picture == "quest_zhizhen.png" || picture == "battle_duihuakuang.png") return {0, -1};
        return {1, 0};
    }

    /// Where a picture that points along `way` has its tip, in its node's points from its bottom left: the
    /// middle of the end of its opaque shape that lies furthest that way, over its last three lines of
    /// pixels, since a fingertip or an arrow's point is a few pixels wide. This is the point that a player
    /// taps, whatever the box of the picture.
    static Vec2 tipInPicture(const HandPixels& pixels, Vec2 way) {
        constexpr int kOpaque = 128;
        constexpr int kTipLines = 3;
        // A column ends the shape when it points across, a row when it points up or down; columns count to
        // the right, rows down.
        const bool across = way.x != 0;
        const bool forwards = across ? way.x > 0 : way.y < 0;
        const int lines = across ? pixels.width : pixels.height;
        const int length = across ? pixels.height : pixels.width;
        const auto lineAt = [&](int fromBack) { return forwards ? fromBack : lines - 1 - fromBack; };
        const auto opaque = [&](int line, int cross) {
            return (across ? pixels.at(line, cross) : pixels.at(cross, line)) >= kOpaque;
        };
        int end = -1;
        for (int fromBack = 0; fromBack < lines; ++fromBack) {
            for (int cross = 0; cross < length; ++cross) {
                if (opaque(lineAt(fromBack), cross)) {
                    end = fromBack;
                    break;
                }
            }
        }
        if (end < 0) return pixels.corner + Vec2{pixels.width / 2.0f, pixels.height / 2.0f};
        float sum = 0;
        int count = 0;
        for (int fromBack = std::max(0, end - kTipLines + 1); fromBack <= end; ++fromBack) {
            for (int cross = 0; cross < length; ++cross) {
                if (opaque(lineAt(fromBack), cross)) sum += static_cast<float>(cross), ++count;
            }
        }
        const float middle = sum / static_cast<float>(count) + 0.5f;
        // The outer side of the last line, counted from the top left.
        const float edge = static_cast<float>(forwards ? lineAt(end) + 1 : lineAt(end));
        const Vec2 fromTopLeft = across ? Vec2{edge, middle} : Vec2{middle, edge};
        return pixels.corner + Vec2{fromTopLeft.x, static_cast<float>(pixels.height) - fromTopLeft.y};
    }

    /// Where the hand's picture, which points to the right, has its fingertip, in fractions of the picture
    /// from its bottom left, read from the picture's pixels.
    static Vec2 fingertipInPicture() {
        const HandPixels& hand = handPixels();
        const Vec2 tip = tipInPicture(hand, {1, 0});
        return {tip.x / hand.whole.width, tip.y / hand.whole.height};
    }

    /// The part of the hand's picture that is drawn, in fractions of the picture from its bottom left.
    static Rect drawnInPicture() {
        constexpr int kSeen = 32;
        const HandPixels& hand = handPixels();
        int left = hand.width, right = -1, top = hand.height, bottom = -1;
        for (int x = 0; x < hand.width; ++x) {
            for (int y = 0; y < hand.height; ++y) {
                if (hand.at(x, y) < kSeen) continue;
                left = std::min(left, x), right = std::max(right, x);
                top = std::min(top, y), bottom = std::max(bottom, y);
            }
        }
        if (right < 0) return Rect{};
        const Vec2 from = hand.fraction(static_cast<float>(left), bottom + 1.0f);
        const Vec2 to = hand.fraction(right + 1.0f, static_cast<float>(top));
        return Rect{from, Size{to.x - from.x, to.y - from.y}};
    }

    /// What a hand's picture draws, turned and mirrored as it stands, in the window.
    static Rect drawnBoxOf(const gui::Widget& hand) {
        const Rect inPicture = drawnInPicture();
        const float left = hand.isFlipX() ? 1 - inPicture.maxX() : inPicture.minX();
        const float right = hand.isFlipX() ? 1 - inPicture.minX() : inPicture.maxX();
        const Size size = hand.getContentSize();
        float minX = std::numeric_limits<float>::max(), minY = minX, maxX = -minX, maxY = -minX;
        for (const float x : {left, right}) {
            for (const float y : {inPicture.minY(), inPicture.maxY()}) {
                const Vec2 at = hand.convertToWorldSpace(size.at(x, y));
                minX = std::min(minX, at.x), maxX = std::max(maxX, at.x);
                minY = std::min(minY, at.y), maxY = std::max(maxY, at.y);
            }
        }
        return Rect{minX, minY, maxX - minX, maxY - minY};
    }

    /// Every hand that shows is drawn whole in the window: a hand cut by its edge looks unfinished.
    void expectHandsWhole() {
        constexpr float kSlack = 0.5f;
        for (const drive::Sight& sight : shownHands()) {
            const auto* hand = dynamic_cast<const gui::Widget*>(sight.node);
            if (!hand) continue;
            const Rect drawn = drawnBoxOf(*hand);
            const Size window = winSize();
            const bool whole = drawn.minX() >= -kSlack && drawn.minY() >= -kSlack &&
                               drawn.maxX() <= window.width + kSlack &&
                               drawn.maxY() <= window.height + kSlack;
            if (whole || !m_stepsWithCutHands.insert(tutorial::step()).second) continue;
            const engine::Node* form = hand;
            while (form && !dynamic_cast<const gui::Form*>(form)) form = form->getParent();
            ADD_FAILURE() << "the hand on " << (form ? drive::className(*form) : std::string("the screen"))
                          << " at step " << tutorial::step() << " is cut by the window's edge: it draws "
                          << drawn.minX() << ".." << drawn.maxX() << " x " << drawn.minY() << ".."
                          << drawn.maxY() << " in " << window.width << "x" << window.height;
            shot("cut-hand-at-" + std::to_string(tutorial::step()));
        }
    }

    /// Every hand that shows is drawn as plainly over locked or dimmed parts of a screen as elsewhere: at its
    /// full strength, and above what lies under it, no picture, text or dimming drawn over it. A hand that
    /// fades, or one below a lock's label or an overlay's dimming, is lost where it matters.
    void expectHandsPlain() {
        constexpr float kOverlap = 2;
        const gui::Root* root = gui::Desktop::currentRoot();
        if (!root) return;
        // The root's forms in the order in which they are drawn.
        std::vector<const engine::Node*> drawn;
        const std::function<void(const engine::Node&)> visit = [&](const engine::Node& node) {
            if (!node.isVisible()) return;
            const auto& children = node.getChildren();
            auto next = children.begin();
            for (; next != children.end() && (*next)->getZOrder() < 0; ++next) visit(**next);
            drawn.push_back(&node);
            for (; next != children.end(); ++next) visit(**next);
        };
        for (const engine::Ptr<engine::Node>& child : root->getChildren()) {
            if (dynamic_cast<const gui::Form*>(child.get())) visit(*child);
        }
        for (const drive::Sight& sight : shownHands()) {
            const auto* hand = dynamic_cast<const gui::Widget*>(sight.node);
            const auto at = std::ranges::find(drawn, sight.node);
            if (!hand || at == drawn.end()) continue;
            std::string fault;
            if (hand->getOpacity() < 255)
                fault = "it is drawn at " + std::to_string(hand->getOpacity()) + " of 255";
            const Rect box = drawnBoxOf(*hand);
            for (auto above = at + 1; above != drawn.end() && fault.empty(); ++above) {
                const engine::Node& node = **above;
                if (isWithin(&node, hand) || node.getOpacity() == 0) continue;
                const auto* form = dynamic_cast<const gui::Form*>(&node);
                const auto* sprite = dynamic_cast<const engine::Sprite*>(&node);
                const auto* words = dynamic_cast<const gui::MagicText*>(&node);
                Rect over;
                if (form && !form->getTexture()) {
                    over = form->worldBox();  // the dimming of a form above
                } else if (words && !words->getText().empty()) {
                    over = words->worldBox();
                } else if (sprite && sprite->getTexture() && !pictureOf(node).empty()) {
                    over = wholePictureOf(node) ? opaqueBoxOf(node) : node.worldBox();
                } else {
                    continue;
                }
                const Rect both = over.intersection(box);
                if (both.size.width > 2 * kOverlap && both.size.height > 2 * kOverlap &&
                    drawsWithin(*hand, both, kOverlap))
                    fault = "it lies below " + drive::className(node) + " " + pictureOf(node) +
                            (words ? " \"" + words->getText() + "\"" : std::string());
            }
            if (fault.empty() || !m_stepsWithFaintHands.insert(tutorial::step()).second) continue;
            ADD_FAILURE() << "the hand at step " << tutorial::step() << " is not drawn plainly: " << fault
                          << "\n"
                          << dump();
            shot("faint-hand-at-" + std::to_string(tutorial::step()));
        }
    }

    /// A lesson that takes only what it lifts dims the rest of the screen, and every lesson alike: the
    /// overlay that takes the touches, wherever a touch reaches nothing of it, is drawn over the screen as
    /// every form's backdrop is, black at the common opacity. A screen left bright that answers nothing
    /// looks as if the player's taps were lost. Looked at on a grid over the window, once for each overlay
    /// at a step. Only an overlay that stands as the top form is looked at: one that a form holds inside
    /// itself, as at sea, leaves that form answering.
    void expectDimmedWhereSwallowed(const std::vector<gui::Form*>& forms) {
        constexpr int kColumns = 16;
        constexpr int kRows = 10;
        const auto* overlay = forms.empty() ? nullptr : dynamic_cast<const NewbieForm*>(forms.front());
        if (!overlay || !m_overlaysLookedAt.insert({tutorial::step(), overlay}).second) return;
        const Size window = winSize();
        // The backdrop of a form that sets none of its own.
        const engine::Ptr<gui::Form> plain = engine::make<gui::Form>(gui::Desktop::currentRoot());
        plain->init();
        const auto dims = [overlay, &plain](Vec2 point) {
            return overlay->isVisible() && overlay->worldBox().contains(point) && !overlay->getTexture() &&
                   overlay->getColor() == plain->getColor() && overlay->getOpacity() == plain->getOpacity();
        };
        int swallowed = 0;
        std::optional<Vec2> bright;
        for (int column = 0; column < kColumns; ++column) {
            for (int row = 0; row < kRows; ++row) {
                const Vec2 point{window.width * (column + 0.5f) / kColumns,
                                 window.height * (row + 0.5f) / kRows};
                if (tapTakerAt(point)) continue;
                ++swallowed;
                if (!bright && !dims(point)) bright = point;
            }
        }
        if (!bright) return;
        ADD_FAILURE() << "the lesson at step " << tutorial::step() << " takes the touches at " << swallowed
                      << " of " << kColumns * kRows
                      << " points of the window and leaves them undimmed, as at " << bright->x << ", "
                      << bright->y << ": drawn at " << int(overlay->getOpacity()) << " of 255, "
                      << (overlay->isVisible() ? "shown" : "hidden") << "\n"
                      << dump();
        shot("undimmed-at-" + std::to_string(tutorial::step()));
    }

    /// A pointer's tip in the window, as its picture, turned and mirrored as it stands, shows it, and the way
    /// that it points there: a hand's fingertip, a bubble's arrow, a map's arrow. Never its box or anchor.
    struct Aim {
        Vec2 tip;
        Vec2 towards;  ///< of length 1
    };
    static Aim aimOf(const engine::Node& pointer) {
        const auto* sprite = dynamic_cast<const engine::Sprite*>(&pointer);
        const engine::SpriteFrame* frame = sprite ? sprite->getDisplayFrame() : nullptr;
        Vec2 way = wayInPicture(frame ? frame->getName() : std::string());
        static std::map<std::pair<const HandPixels*, float>, Vec2> tips;
        const HandPixels& pixels = pixelsOf(frame);
        const std::pair key{&pixels, way.x * 2 + way.y};
        const auto found = tips.find(key);
        Vec2 tip = found != tips.end() ? found->second : tips[key] = tipInPicture(pixels, way);
        const Size size = pointer.getContentSize();
        if (sprite && sprite->isFlipX()) tip.x = size.width - tip.x, way.x = -way.x;
        if (sprite && sprite->isFlipY()) tip.y = size.height - tip.y, way.y = -way.y;
        const Vec2 from = pointer.convertToWorldSpace(tip);
        const Vec2 towards = pointer.convertToWorldSpace(tip + way) - from;
        return {from, towards / towards.length()};
    }

    /// The hands that the window shows, on any form, but those that a picture on a form above covers whole,
    /// as a pop-up's board: an overlay only dims what lies below it.
    static std::vector<drive::Sight> shownHands() {
        return shown([](const drive::Sight& sight) { return sight.picture == "quest_hand.png"; });
    }

    /// All that points at something to be done: the hands, the overlay's bubbles, the red arrow over an area
    /// of a map, the mission list's bubble on a card and a dialogue's arrow, which asks for a tap on its
    /// line.
    static std::vector<drive::Sight> shownPointers() {
        return shown([](const drive::Sight& sight) {
            return (isPointerPicture(sight.picture) && sight.picture != "battle_duihuakuang.png") ||
                   isMissionBubble(sight) || sight.picture == kLineArrow;
        });
    }

    /// A dialogue's arrow: a tap anywhere on the dialogue answers it.
    static constexpr char kLineArrow[] = "quest_dianji.png";

    /// The pictures of pointers; the mission list's bubble shares its picture with the battles' speech.
    static bool isPointerPicture(const std::string& picture) {
        return picture == "quest_hand.png" || picture == "quest_zhizhen.png" ||
               picture == "quest_yindao.png" || picture == "quest_yindao_shang.png" ||
               picture == "battle_duihuakuang.png";
    }

    /// Whether a pointer's picture shows on `node` or in it.
    static bool showsAPointer(const engine::Node& node) {
        if (!node.isVisible()) return false;
        if (const auto* widget = dynamic_cast<const gui::Widget*>(&node)) {
            if (isPointerPicture(widget->pictureName())) return true;
        }
        return std::ranges::any_of(node.getChildren(),
                                   [](const auto& child) { return showsAPointer(*child); });
    }

    static bool isMissionBubble(const drive::Sight& sight) {
        return sight.picture == "battle_duihuakuang.png" && cardOf(sight.node) != nullptr;
    }

    static const MissionItem* cardOf(const engine::Node* node) {
        for (; node; node = node->getParent()) {
            if (const auto* card = dynamic_cast<const MissionItem*>(node)) return card;
        }
        return nullptr;
    }

    /// What the window shows of `wanted`, but what a picture on a form above covers whole.
    static std::vector<drive::Sight> shown(const std::function<bool(const drive::Sight&)>& wanted) {
        const std::vector<drive::Sight> sights = drive::look();
        std::vector<drive::Sight> found;
        for (const drive::Sight& pointer : sights) {
            if (!wanted(pointer)) continue;
            const bool hidden = std::ranges::any_of(sights, [&pointer](const drive::Sight& above) {
                return above.formsAbove < pointer.formsAbove && !above.picture.empty() &&
                       !isWithinOverlay(above.node) && above.box.intersection(pointer.box) == pointer.box;
            });
            if (!hidden) found.push_back(pointer);
        }
        return found;
    }

    /// A player follows one pointer: two at once leave the player to guess, even at one target.
    void expectOneHandAtMost() { expectOneHandAtMost(shownPointers()); }
    void expectOneHandAtMost(const std::vector<drive::Sight>& pointers) {
        if (pointers.size() <= 1 || !m_stepsWithTwoHands.insert(tutorial::step()).second) return;
        std::string where;
        for (const drive::Sight& pointer : pointers) {
            const engine::Node* form = pointer.node;
            while (form && !dynamic_cast<const gui::Form*>(form)) form = form->getParent();
            where +=
                " " + pointer.picture + " on " + (form ? drive::className(*form) : std::string("the screen"));
        }
        ADD_FAILURE() << pointers.size() << " pointers show at once at step " << tutorial::step() << ":"
                      << where << "\n"
                      << dump();
        shot("pointers-at-" + std::to_string(tutorial::step()));
    }

    /// No pointer rests on what cannot be done now. A tap at its tip, at a fingertip's pad beyond it, reaches
    /// a control that answers, on the pointer's own form, and so on the form that takes the touches: a hand
    /// below a box, a story or an announcement, a bubble on a locked card or a hand that stops short of its
    /// button points at nothing to tap, and so does a map's arrow below the story that the map tells or the
    /// news of new waters. A hand that shows a drag moves across what lies between, and its own checks follow
    /// it. The way out of the task list is no pointer's while a reward there waits.
    void expectPointersOnWhatCanBeDone() { expectPointersOnWhatCanBeDone(shownPointers()); }
    void expectPointersOnWhatCanBeDone(const std::vector<drive::Sight>& pointers) {
        const std::vector<gui::Form*> forms = drive::visibleForms();
        const std::string step = std::to_string(tutorial::step());
        for (const drive::Sight& pointer : pointers) {
            if (showsADrag(*pointer.node)) continue;
            const std::optional<Vec2> touch = touchOf(*pointer.node);
            if (!touch) continue;
            const gui::Widget* taker = tapTakerAt(*touch);
            const gui::Form* own = formOf(pointer.node);
            const bool answers = taker && taker->isEnabled() && formOf(taker) == own && !isBackdrop(*taker);
            if (answers) expectTheSameTakerAlongTheBob(*pointer.node, *taker);
            // A hand draws back from its target's words on its bounce, and is looked at where it does.
            if (answers && pointer.picture != "quest_hand.png") {
                expectClearOfTheWordsOf(*pointer.node, *taker);
                expectBubbleWhole(*pointer.node);
            }
            if (answers || !m_pointersOnNothing.insert({pointer.picture, step}).second) continue;
            const std::string below =
                pointer.formsAbove > 0 && !forms.empty() ? ", below " + drive::className(*forms.front()) : "";
            ADD_FAILURE() << pointer.picture << " on "
                          << (own ? drive::className(*own) : std::string("nothing")) << below << " at step "
                          << step << " points at " << touch->x << ", " << touch->y << ", where a tap reaches "
                          << (taker ? drive::className(*taker) + " " + taker->pictureName() +
                                          (taker->isEnabled() ? "" : " (disabled)")
                                    : std::string("nothing"))
                          << "\n"
                          << dump();
            shot("pointer-on-nothing-at-" + step);
        }
        expectNoWayOutBesideAReward();
    }

    /// The words that the picture of what is seen draws, as a button's caption, as what is left of them in
    /// view.
    static std::optional<drive::Sight> captionOf(const drive::Sight& sight) {
        const std::optional<Rect> caption = gui::wordsDrawnBy(*sight.node);
        if (!caption) return std::nullopt;
        drive::Sight drawn = sight;
        drawn.box = caption->intersection(sight.box);
        drawn.text = "the caption drawn in " + sight.picture;
        if (drawn.box.size.width <= 0 || drawn.box.size.height <= 0) return std::nullopt;
        return drawn;
    }

    /// What of `words` a hand lies on over a second of its tap, as coveredBy() tells; empty when none.
    std::string coveredAlongTap(const engine::Node& hand, const std::vector<drive::Sight>& words) {
        constexpr int kTapFrames = 60;
        std::string covered;
        for (int frame = 0; frame < kTapFrames && covered.empty(); ++frame) {
            covered = coveredBy(hand, words);
            step();
        }
        return covered;
    }

    /// The words of what a pointer points at, its texts, its numbers drawn in figures and the captions drawn
    /// in its pictures, as a button's, as they show; a pointer that stands on its target, as the mission
    /// list's bubble on its card, has its own words aside.
    static std::vector<drive::Sight> wordsOf(const engine::Node& target,
                                             const engine::Node* pointer = nullptr) {
        std::vector<drive::Sight> words;
        for (const drive::Sight& sight : drive::look()) {
            if (sight.box.size.width <= 0 || !isWithin(sight.node, &target) ||
                (pointer && isWithin(sight.node, pointer)))
                continue;
            const bool isText = !sight.text.empty() && dynamic_cast<const gui::MagicText*>(sight.node);
            const bool isFigures = drive::className(*sight.node) == "ImageFont";
            if (isText || isFigures) words.push_back(sight);
            if (const std::optional<drive::Sight> caption = captionOf(sight)) words.push_back(*caption);
        }
        return words;
    }

    /// A pointer leaves the words of what it points at to be read: a callout that hid a mission's name, or a
    /// hand on the price of what it asks to buy, would hide what the player is asked to choose.
    /// True where it lies on them.
    bool expectClearOfTheWordsOf(const engine::Node& pointer, const engine::Node& target) {
        const std::string covered = coveredBy(pointer, wordsOf(target, &pointer));
        if (covered.empty()) return false;
        if (!m_pointersOnWords.insert({drive::className(pointer), tutorial::step()}).second) return true;
        ADD_FAILURE() << drive::className(pointer) << " " << pictureOf(pointer) << " at step "
                      << tutorial::step() << " lies on the words of what it points at: " << covered << "\n"
                      << dump();
        shot("pointer-on-words-at-" + std::to_string(tutorial::step()));
        return true;
    }

    static std::string pictureOf(const engine::Node& node) {
        const auto* widget = dynamic_cast<const gui::Widget*>(&node);
        return widget ? widget->pictureName() : std::string();
    }

    /// A bubble stands whole inside its own frame: its words inside the body that its picture draws, clear of
    /// its arrow, and a bubble on a row of a list inside the list's view, whose frame holds it.
    void expectBubbleWhole(const engine::Node& bubble) {
        constexpr float kRounding = 1;
        // The rows and columns of an arrow are far shorter than those of the body.
        constexpr float kBodyShare = 0.6f;
        // Its words, outlined, stand inside the outline of its body, which they would otherwise hide.
        constexpr float kOutline = 2;
        const Rect drawn = opaqueBoxOf(bubble);
        const Rect outer = opaqueBoxOf(bubble, kBodyShare);
        const auto* sprite = dynamic_cast<const gui::Widget*>(&bubble);
        const float outline = kOutline * (sprite ? sprite->scaleYToScene() : 1);
        const Rect body{outer.origin + Vec2{outline, outline},
                        Size{std::max(0.0f, outer.size.width - 2 * outline),
                             std::max(0.0f, outer.size.height - 2 * outline)}};
        const auto holds = [](const Rect& outer, const Rect& inner) {
            return inner.minX() >= outer.minX() - kRounding && inner.maxX() <= outer.maxX() + kRounding &&
                   inner.minY() >= outer.minY() - kRounding && inner.maxY() <= outer.maxY() + kRounding;
        };
        std::string fault;
        for (const engine::Ptr<engine::Node>& child : bubble.getChildren()) {
            const auto* words = dynamic_cast<const gui::MagicText*>(child.get());
            if (words && words->isVisible() && !holds(body, words->worldBox()))
                fault = "its words \"" + words->getText() + "\" run past its edge";
        }
        for (const engine::Node* holder = bubble.getParent(); holder && fault.empty();
             holder = holder->getParent()) {
            if (!drive::className(*holder).ends_with("View")) continue;
            if (!holds(holder->worldBox(), drawn)) fault = "it runs out of " + drive::className(*holder);
            break;
        }
        if (fault.empty() || !m_bubblesCut.insert({drive::className(bubble), tutorial::step()}).second)
            return;
        ADD_FAILURE() << "the bubble " << pictureOf(bubble) << " at step " << tutorial::step()
                      << " is not whole: " << fault << "\n"
                      << dump();
        shot("bubble-cut-at-" + std::to_string(tutorial::step()));
    }

    /// All along its bob a pointer's tap reaches the control that it reached first: one whose tip leaves its
    /// button at one end of the bob points at the next button there.
    void expectTheSameTakerAlongTheBob(const engine::Node& pointer, const gui::Widget& taker) {
        std::erase_if(m_takers, [](const PointerTaker& each) { return !each.pointer; });
        const auto seen = std::ranges::find_if(
            m_takers, [&pointer](const PointerTaker& each) { return each.pointer.get() == &pointer; });
        if (seen == m_takers.end()) {
            m_takers.push_back({&pointer, &taker});
            return;
        }
        // What it reached has gone, as the rows of a list that was filled again.
        if (!seen->taker) seen->taker = &taker;
        if (seen->taker.get() == &taker || !m_pointersOnTwo.insert(&pointer).second) return;
        ADD_FAILURE() << drive::className(pointer) << " at step " << tutorial::step()
                      << " points along its bob at " << drive::className(*seen->taker) << " "
                      << seen->taker->pictureName() << " and at " << drive::className(taker) << " "
                      << taker.pictureName() << "\n"
                      << dump();
        shot("pointer-on-two-at-" + std::to_string(tutorial::step()));
    }

    /// The map's arrows over an open area, with their tips on the area's mark as the mark is drawn, all along
    /// their bob.
    void expectArrowsOnTheirMarks() {
        constexpr int kBobFrames = 60;
        for (const drive::Sight& pointer : shownPointers()) {
            if (pointer.picture != "quest_zhizhen.png") continue;
            const CheckPoint* area = nullptr;
            for (const engine::Node* node = pointer.node; node && !area; node = node->getParent())
                area = dynamic_cast<const CheckPoint*>(node);
            if (!area || !m_arrowsWatched.insert({tutorial::step(), area}).second) continue;
            EXPECT_FALSE(area->getIsLocked()) << "the arrow points at a locked area\n" << dump();
            const engine::Ptr<engine::Node> keep(const_cast<engine::Node*>(pointer.node));
            // Where it stands highest on its bob, farthest back from the mark.
            Vec2 highest = aimOf(*pointer.node).tip;
            for (int frame = 0; frame < kBobFrames && pointer.node->getParent(); ++frame) {
                if (const Vec2 tip = aimOf(*pointer.node).tip; tip.y > highest.y) highest = tip;
                step();
            }
            const float shortBy = offTarget(highest, *area->mark());
            if (shortBy <= 1) continue;
            ADD_FAILURE() << "the arrow over " << drive::className(*area) << " " << area->m_key << " at step "
                          << tutorial::step() << " stops short of its mark by " << shortBy
                          << " times the leave of a tip\n"
                          << dump();
            shot("arrow-off-at-" + std::to_string(tutorial::step()));
        }
    }

    /// "All done!" beside the task list's exit, while a finished task there waits for its reward, would send
    /// the player away from it.
    void expectNoWayOutBesideAReward() {
        const std::vector<gui::Form*> forms = drive::visibleForms();
        if (forms.size() < 2 || !dynamic_cast<const NewbieForm*>(forms[0]) ||
            !dynamic_cast<const TaskListForm*>(forms[1]) || tasks().getTaskCompelteCount() == 0)
            return;
        const bool liftsTheExit = std::ranges::any_of(forms[0]->getChildren(), [](const auto& child) {
            const auto* widget = dynamic_cast<const gui::Widget*>(child.get());
            return widget && widget->isVisible() && widget->getZOrder() != kPointerDepth &&
                   widget->pictureName() == "all_guanbianniu.png";
        });
        if (!liftsTheExit || !m_stepsWithWayOutBesideAReward.insert(tutorial::step()).second) return;
        ADD_FAILURE() << "the task list points at its way out at step " << tutorial::step() << " while "
                      << tasks().getTaskCompelteCount() << " finished task waits for its reward\n"
                      << dump();
        shot("way-out-beside-a-reward-at-" + std::to_string(tutorial::step()));
    }

    /// Where a player taps who follows a pointer: exactly at its tip as its picture draws it, wherever it
    /// stands on its bob, a hand's fingertip, a bubble's arrow, the point of a map's arrow or of the mission
    /// list's bubble.
    static std::optional<Vec2> touchOf(const engine::Node& pointer) {
        const auto* widget = dynamic_cast<const gui::Widget*>(&pointer);
        if (!widget || !isPointerPicture(widget->pictureName())) return std::nullopt;
        return aimOf(*widget).tip;
    }

    /// What a tap at `point` reaches, as the touch finds it: the front-most control there of the form that
    /// takes the touches, or null.
    static const gui::Widget* tapTakerAt(Vec2 point) {
        gui::Root* root = gui::Desktop::currentRoot();
        if (!root) return nullptr;
        gui::Widget* taker = nullptr;
        root->postTravel(
            [point](const gui::Widget* widget) {
                return widget->isVisible() && widget->touchable && widget->isHit(point);
            },
            [&taker](gui::Widget* widget) {
                if (widget->clickTarget) taker = widget;
                return taker != nullptr;
            });
        return taker;
    }

    static const gui::Form* formOf(const engine::Node* node) {
        for (; node; node = node->getParent()) {
            if (const auto* form = dynamic_cast<const gui::Form*>(node)) return form;
        }
        return nullptr;
    }

    /// A backdrop, a board or a scrolling view that takes touches lies under everything on it: a tap that
    /// reaches it has missed what lies there.
    static bool isBackdrop(const gui::Widget& widget) {
        const Rect box = widget.worldBox();
        const Size window = winSize();
        return dynamic_cast<const gui::Form*>(&widget) ||
               box.size.width * box.size.height > window.width * window.height / 8;
    }

    /// No finger is on the screen, no screen changes, no form slides in or out, and the top one takes
    /// touches: a pointer that comes with a form, or one that a form coming in covers, shows for a moment in
    /// which no tap can be made, and one on a button held down grows with it.
    bool isScreenAtRest() {
        std::vector<Vec2> places;
        const std::vector<gui::Form*> forms = drive::visibleForms();
        for (const gui::Form* form : forms) places.push_back(form->worldBox().origin);
        const bool still = places == std::exchange(m_formPlaces, places);
        const gui::Root* root = gui::Desktop::currentRoot();
        engine::Director& director = engine::Director::instance();
        return still && !director.input().isTouching() && !director.isInTransition() && root &&
               root->isRunning() && !forms.empty() && forms.front()->m_bTouchEnabled;
    }

    /// A hand that sweeps along a course over the chart, or from the bench to a seat beside the arrow that
    /// runs there.
    static bool showsADrag(const engine::Node& pointer) {
        constexpr int kRouteHandTag = 110;
        const auto* hand = dynamic_cast<const gui::Widget*>(&pointer);
        if (!hand || hand->pictureName() != "quest_hand.png") return false;
        if (hand->getTag() == kRouteHandTag && isWithinOverlay(hand)) return true;
        const engine::Node* holder = hand->getParent();
        return holder && std::ranges::any_of(holder->getChildren(), [](const auto& child) {
                   const auto* arrow = dynamic_cast<const gui::Widget*>(child.get());
                   return arrow && arrow->isVisible() && arrow->pictureName() == "quest_jiantou.png";
               });
    }

    /// A hand that a screen shows by itself keeps its fingertip on what `target` draws and points into it,
    /// all along a second of its bounce, and a tap exactly at the fingertip reaches the target wherever the
    /// hand stands, lying on none of the texts and words round it.
    void expectLoneHandOn(const drive::Target& target) {
        constexpr float kAhead = 6;
        const auto& hand = dynamic_cast<gui::Widget&>(*expect(picture("quest_hand.png")).node);
        const engine::Ptr<engine::Node> keep(const_cast<gui::Widget*>(&hand));
        const auto& aimedAt = dynamic_cast<gui::Widget&>(*expect(target).node);
        const engine::Ptr<engine::Node> keepTarget(const_cast<gui::Widget*>(&aimedAt));
        const Rect box = aimedAt.boundingBoxToScene();
        // Like the overlay's hands, it lies on nothing that is to be read round its target.
        const std::vector<drive::Sight> texts =
            otherTexts({engine::Ptr<gui::Widget>(const_cast<gui::Widget*>(&aimedAt))}, 1);
        std::string covered;
        float farthest = 0;
        std::optional<Vec2> missed;
        for (int frame = 0; frame < 60 && hand.getParent(); ++frame) {
            if (covered.empty()) covered = coveredBy(hand, texts);
            const Aim aim = aimOf(hand);
            farthest = std::max(farthest, offTarget(aim.tip, aimedAt));
            EXPECT_LE(distance(aim.tip + aim.towards * kAhead, box), distance(aim.tip, box)) << "points away";
            const gui::Widget* taker = tapTakerAt(aim.tip);
            if (!missed && !(taker && isWithin(taker, &aimedAt))) missed = aim.tip;
            step();
        }
        EXPECT_LE(farthest, 1) << "the hand leaves what its target shows on its bounce, by " << farthest
                               << " times the leave of a fingertip";
        EXPECT_FALSE(missed.has_value())
            << "a tap at the fingertip at " << missed->x << ", " << missed->y << " misses its target";
        EXPECT_EQ(covered, "") << "the hand lies on " << covered;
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

    /// What is to be read or seen on the top `forms` forms, the texts, the words drawn in pictures that take
    /// no tap, as a board's title or a plate, and the portraits of the crew and the candidates, but those of
    /// the targets, of what holds them and of the overlay's own bubbles, each with what is left of it in
    /// view. The captions of controls are theirs: a hand keeps clear of the controls whole.
    static std::vector<drive::Sight> otherTexts(const std::vector<engine::Ptr<gui::Widget>>& targets,
                                                int forms) {
        std::vector<drive::Sight> texts;
        for (const drive::Sight& sight : drive::look()) {
            if (sight.formsAbove >= forms || isWithinOverlay(sight.node) || sight.box.size.width <= 0)
                continue;
            const bool related = std::ranges::any_of(targets, [&sight](const auto& target) {
                return isWithin(sight.node, target.get()) || isWithin(target.get(), sight.node);
            });
            if (related) continue;
            const bool isText = !sight.text.empty() && dynamic_cast<const gui::MagicText*>(sight.node);
            if (isText || isPortrait(sight.picture)) texts.push_back(sight);
            const auto* widget = dynamic_cast<const gui::Widget*>(sight.node);
            if (widget && widget->clickTarget) continue;
            if (const std::optional<drive::Sight> caption = captionOf(sight)) texts.push_back(*caption);
        }
        return texts;
    }

    /// What of `others` a pointer's picture lies on, where it draws more than an edge's width inside one:
    /// its opaque pixels, not its box, which holds a sticker's margin or a shadow's room; empty when none.
    static std::string coveredBy(const engine::Node& pointer, const std::vector<drive::Sight>& others) {
        constexpr float kOverlap = 4;
        for (const drive::Sight& other : others) {
            if (drawsWithin(pointer, drawnPartOf(other), kOverlap))
                return drive::className(*other.node) + " " + other.picture + " \"" + other.text + "\"";
        }
        return {};
    }

    /// What a control or a text shows of itself, in the window: the opaque pixels of its pictures, not the
    /// empty margin of their boxes, within what is left of it in view; its box where it shows no picture
    /// whole, as a text or a panel of pieces.
    static Rect drawnPartOf(const drive::Sight& sight) {
        std::optional<Rect> drawn;
        const std::function<void(const engine::Node&)> visit = [&](const engine::Node& node) {
            if (!node.isVisible()) return;
            if (wholePictureOf(node)) {
                const Rect box = opaqueBoxOf(node);
                drawn = drawn
                            ? Rect{std::min(drawn->minX(), box.minX()), std::min(drawn->minY(), box.minY()),
                                   std::max(drawn->maxX(), box.maxX()) - std::min(drawn->minX(), box.minX()),
                                   std::max(drawn->maxY(), box.maxY()) - std::min(drawn->minY(), box.minY())}
                            : box;
            }
            for (const engine::Ptr<engine::Node>& child : node.getChildren()) visit(*child);
        };
        visit(*sight.node);
        return drawn ? drawn->intersection(sight.box) : sight.box;
    }

    /// Whether a picture draws an opaque pixel more than `inset` inside `box` of the window, as it stands,
    /// turned and mirrored. A box seen from a picture turned by other than quarters is taken whole.
    static bool drawsWithin(const engine::Node& node, Rect box, float inset) {
        constexpr int kOpaque = 128;
        const auto* sprite = dynamic_cast<const engine::Sprite*>(&node);
        if (!sprite || box.size.width <= 2 * inset || box.size.height <= 2 * inset) return false;
        const HandPixels& pixels = pixelsOf(sprite->getDisplayFrame());
        const Size size = node.getContentSize();
        float minX = std::numeric_limits<float>::max(), minY = minX, maxX = -minX, maxY = -minX;
        for (const float x : {box.minX() + inset, box.maxX() - inset}) {
            for (const float y : {box.minY() + inset, box.maxY() - inset}) {
                Vec2 local = node.convertToNodeSpace({x, y});
                if (sprite->isFlipX()) local.x = size.width - local.x;
                if (sprite->isFlipY()) local.y = size.height - local.y;
                // Counted from the top left of the pixels.
                local = Vec2{local.x - pixels.corner.x,
                             static_cast<float>(pixels.height) - (local.y - pixels.corner.y)};
                minX = std::min(minX, local.x), maxX = std::max(maxX, local.x);
                minY = std::min(minY, local.y), maxY = std::max(maxY, local.y);
            }
        }
        for (int row = std::max(0, static_cast<int>(std::ceil(minY)));
             row < std::min(pixels.height, static_cast<int>(std::floor(maxY))); ++row) {
            for (int column = std::max(0, static_cast<int>(std::ceil(minX)));
                 column < std::min(pixels.width, static_cast<int>(std::floor(maxX))); ++column) {
                if (pixels.at(column, row) >= kOpaque) return true;
            }
        }
        return false;
    }

    /// What a picture draws, its opaque pixels, as it stands in the window.
    /// With `bodyShare`, only of the rows and columns whose opaque run is at least that share of the longest:
    /// a bubble's body, without its arrow.
    static Rect opaqueBoxOf(const engine::Node& node, float bodyShare = 0) {
        constexpr int kOpaque = 128;
        const auto* sprite = dynamic_cast<const engine::Sprite*>(&node);
        const HandPixels& pixels = pixelsOf(sprite ? sprite->getDisplayFrame() : nullptr);
        std::vector<int> inRow(static_cast<std::size_t>(pixels.height), 0);
        std::vector<int> inColumn(static_cast<std::size_t>(pixels.width), 0);
        for (int y = 0; y < pixels.height; ++y) {
            for (int x = 0; x < pixels.width; ++x) {
                if (pixels.at(x, y) < kOpaque) continue;
                ++inRow[static_cast<std::size_t>(y)];
                ++inColumn[static_cast<std::size_t>(x)];
            }
        }
        const float longestRow = inRow.empty() ? 0.0f : static_cast<float>(std::ranges::max(inRow));
        const float longestColumn = inColumn.empty() ? 0.0f : static_cast<float>(std::ranges::max(inColumn));
        int left = pixels.width, right = -1, top = pixels.height, bottom = -1;
        for (int y = 0; y < pixels.height; ++y) {
            for (int x = 0; x < pixels.width; ++x) {
                if (pixels.at(x, y) < kOpaque ||
                    static_cast<float>(inRow[static_cast<std::size_t>(y)]) < bodyShare * longestRow ||
                    static_cast<float>(inColumn[static_cast<std::size_t>(x)]) < bodyShare * longestColumn)
                    continue;
                left = std::min(left, x), right = std::max(right, x);
                top = std::min(top, y), bottom = std::max(bottom, y);
            }
        }
        if (right < 0) return node.worldBox();
        const Size size = node.getContentSize();
        float minX = std::numeric_limits<float>::max(), minY = minX, maxX = -minX, maxY = -minX;
        for (const float x : {static_cast<float>(left), right + 1.0f}) {
            for (const float y : {static_cast<float>(top), bottom + 1.0f}) {
                Vec2 local = pixels.corner + Vec2{x, static_cast<float>(pixels.height) - y};
                if (sprite->isFlipX()) local.x = size.width - local.x;
                if (sprite->isFlipY()) local.y = size.height - local.y;
                const Vec2 at = node.convertToWorldSpace(local);
                minX = std::min(minX, at.x), maxX = std::max(maxX, at.x);
                minY = std::min(minY, at.y), maxY = std::max(maxY, at.y);
            }
        }
        return Rect{minX, minY, maxX - minX, maxY - minY};
    }

private:
    std::vector<Vec2> m_formPlaces;
    /// What a tap at each pointer's tip reached when it was first seen.
    struct PointerTaker {
        engine::Watch<const engine::Node> pointer;
        engine::Watch<const gui::Widget> taker;
    };
    std::vector<PointerTaker> m_takers;
    std::set<const engine::Node*> m_pointersOnTwo;

    std::function<void()> m_alsoWatch;
    std::set<int> m_stepsWithTwoHands;
    int m_waited = 0;
    const gui::Root* m_waitingOn = nullptr;
    int m_dimmed = 0;
    std::set<int> m_stepsDimmed;
    std::set<int> m_stepsWithLatePointers;
    std::set<int> m_stepsWithPointersOff;
    std::set<int> m_stepsWithHandsShort;
    std::set<std::pair<std::string, std::string>> m_pointersOnNothing;
    std::set<int> m_stepsWithWayOutBesideAReward;
    std::set<std::pair<int, const CheckPoint*>> m_arrowsWatched;
    std::set<int> m_stepsWithCutHands;
    std::set<std::pair<std::string, int>> m_pointersOnWords;
    std::set<std::pair<std::string, int>> m_bubblesCut;
    std::set<int> m_stepsWithFaintHands;
    std::set<std::pair<int, const NewbieForm*>> m_overlaysLookedAt;

    /// At sea the overlay lifts the cells of a course, and the hand sweeps along it: the player draws the
    /// course exactly where the fingertip went on one sweep, and the lesson takes it.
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
        std::vector<Rect> cells;
        std::vector<std::string> course;
        for (const SailPoint* point : voyage.fixedPath()) {
            cells.push_back(voyage.getSeaPointWgt(point)->worldBox());
            course.push_back(point->m_id);
        }
        const std::vector<Vec2> sweep = followTheCourseHand(cells);
        if (sweep.size() < 2) return false;
        drag(sweep);
        std::vector<std::string> drawn;
        for (const SailPoint* point : thePlayer().m_sail->getSeaArea(thePlayer().m_sail->m_oceanID)->m_path)
            drawn.push_back(point->m_id);
        EXPECT_EQ(drawn, course) << "the course drawn along the hand's fingertip is not the lesson's at step "
                                 << tutorial::step();
        return true;
    }

    /// Whether a point lies on the hexagon of a cell that fills `box`: its corners stand at the middles of
    /// the box's sides and a quarter of its width in from them, top and bottom.
    static bool isOnHexagon(Vec2 point, const Rect& box) {
        const Vec2 away = point - box.centre();
        return std::abs(away.y) <= box.size.height / 2 &&
               std::abs(away.x) <= box.size.width / 2 * (1 - std::abs(away.y) / box.size.height);
    }

    /// Watches the hand that shows a course through two of its starts from the ship's cell and returns where
    /// its fingertip went between them, a place each frame. All along, the fingertip stays on the cells of
    /// the course and points straight into them, the same way all along: down from above, or from another
    /// side where it would lie above on what the chart writes. Each sweep starts on the middle of the ship's
    /// cell and passes through the middle of every cell of the course, the last one too.
    std::vector<Vec2> followTheCourseHand(const std::vector<Rect>& cells) {
        constexpr int kRouteHandTag = 110;
        constexpr float kLegSeconds = 0.3f;
        const float onMiddle = 2 * windowFitScale();
        const gui::Widget* hand = nullptr;
        for (const drive::Sight& sight : picture("quest_hand.png").find()) {
            if (sight.node->getTag() == kRouteHandTag) hand = dynamic_cast<const gui::Widget*>(sight.node);
        }
        if (!hand) {
            ADD_FAILURE() << "no hand shows the course at step " << tutorial::step() << "\n" << dump();
            return {};
        }
        const engine::Ptr<engine::Node> keep(const_cast<gui::Widget*>(hand));
        // A hand put back at the ship moves at least a cell's height in one frame.
        const float jump = cells.front().size.height;
        const int frames =
            static_cast<int>(3 * (kLegSeconds * static_cast<float>(cells.size() + 1) + 1) * 60);
        std::vector<Vec2> sweep;
        std::optional<Vec2> last;
        std::optional<Vec2> pointing;
        int starts = 0;
        for (int frame = 0; frame < frames && hand->getParent() && starts < 2; ++frame) {
            const Aim aim = aimOf(*hand);
            if (std::ranges::none_of(cells,
                                     [&aim](const Rect& cell) { return isOnHexagon(aim.tip, cell); })) {
                ADD_FAILURE() << "the course's fingertip leaves the course at " << aim.tip.x << ", "
                              << aim.tip.y << " at step " << tutorial::step() << "\n"
                              << dump();
                return {};
            }
            if (!pointing) pointing = aim.towards;
            const bool straight = std::max(std::abs(aim.towards.x), std::abs(aim.towards.y)) > 0.9f;
            EXPECT_TRUE(straight && aim.towards.distanceTo(*pointing) < 0.1f)
                << "the course's hand does not point straight into the chart the same way all along: "
                << aim.towards.x << ", " << aim.towards.y;
            if (last && aim.tip.distanceTo(*last) > jump && ++starts == 2) break;
            if (starts == 1) sweep.push_back(aim.tip);
            last = aim.tip;
            step();
        }
        if (starts < 2) {
            ADD_FAILURE() << "the course's hand does not start again from the ship at step "
                          << tutorial::step();
            return {};
        }
        for (std::size_t i = 0; i < cells.size(); ++i) {
            const float nearest = std::ranges::min(
                sweep | std::views::transform([&](Vec2 tip) { return tip.distanceTo(cells[i].centre()); }));
            EXPECT_LE(nearest, onMiddle) << "the course's fingertip passes " << nearest
                                         << " points from the middle of cell " << i << " of the course";
        }
        EXPECT_LE(sweep.front().distanceTo(cells.front().centre()), onMiddle)
            << "the course's hand starts off the ship's cell";
        EXPECT_LE(sweep.back().distanceTo(cells.back().centre()), onMiddle)
            << "the course's sweep ends off its last cell";
        return sweep;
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

    /// How far a tip stands off what `target` shows, in the leave that a fingertip has there: on what a
    /// picture draws a point or two for rounding, since a few more show the margin round it, or, by a target
    /// that shows no picture whole, a few points outside its box. Up to 1 it touches the target.
    static float offTarget(Vec2 tip, const gui::Widget& target) {
        constexpr float kOnDrawn = 2;
        constexpr float kOnBox = 6;
        if (const std::optional<float> drawn = distanceToDrawn(tip, target)) return *drawn / kOnDrawn;
        return distance(tip, target.boundingBoxToScene()) / kOnBox;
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
            // A view that scrolls takes drags all over, as a backdrop does; its rows and buttons count.
            if (drive::className(*widget).ends_with("View")) continue;
            controls.push_back(sight);
        }
        return controls;
    }

    /// The heads and busts of adventurers and players (content/world/adventurers.art).
    static bool isPortrait(const std::string& picture) { return picture.starts_with("npc"); }

    /// Whole in the window, but for a point that rounding leaves over its edge.
    static bool isWithinWindow(const Rect& box) {
        constexpr float kRounding = 1;
        const Size window = winSize();
        return box.minX() >= -kRounding && box.minY() >= -kRounding &&
               box.maxX() <= window.width + kRounding && box.maxY() <= window.height + kRounding;
    }

    /// Watches the overlay for a second, a whole swing of its hands and bubbles: all along it, each tip as
    /// its picture draws it (a fingertip, a bubble's arrow) touches what the overlay lifts, as that draws
    /// itself, and points into it, and a tap exactly at the tip reaches it, also while a box that the step
    /// opened covers it, where what it points at must answer once the box has gone. No hand lies on another
    /// control of the form that it guides through, and no hand or bubble on a text or a portrait there, which
    /// it may be explaining; a bubble lies on no control beside its target, and stands whole in the window.
    void expectPointersOnTheirTargets() {
        constexpr int kSwingFrames = 60;
        // Points that a tip looks ahead to tell which way it points.
        constexpr float kAhead = 6;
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
        // How far a tip stands off what its target shows, in the leave that a tip has there.
        const auto offNearest = [&targets](Vec2 tip) {
            return std::ranges::min(targets | std::views::transform([tip](const auto& target) {
                                        return offTarget(tip, *target);
                                    }));
        };
        // On top, a tap at the tip reaches a target; below a box, the target that the tip touches answers
        // once the box has gone.
        const auto reached = [&targets, onTop](Vec2 tip) {
            const gui::Widget* taker = onTop ? tapTakerAt(tip) : nullptr;
            return std::ranges::any_of(targets, [&](const auto& target) {
                return onTop ? taker && isWithin(taker, target.get()) && answers(*target)
                             : offTarget(tip, *target) <= 1 && answers(*target);
            });
        };
        const auto isHand = [](const gui::Widget& pointer) {
            return pointer.pictureName() == "quest_hand.png";
        };
        std::vector<float> farthest(pointers.size(), 0);
        std::vector<std::optional<Vec2>> missed(pointers.size());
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
        // Whether a hand lies on its target's words anywhere along its tap, drawn back or pressing in.
        std::vector<drive::Sight> ownWords;
        for (const auto& target : targets) std::ranges::copy(wordsOf(*target), std::back_inserter(ownWords));
        std::vector<std::string> onOwnWords(pointers.size());
        for (int frame = 0; frame < kSwingFrames && overlay->getParent(); ++frame) {
            for (std::size_t i = 0; i < pointers.size(); ++i) {
                if (covered[i].empty())
                    covered[i] = coveredBy(*pointers[i], isHand(*pointers[i]) ? others : beside);
                if (hidden[i].empty()) hidden[i] = coveredBy(*pointers[i], texts);
                if (!isHand(*pointers[i]) && !isWithinWindow(opaqueBoxOf(*pointers[i]))) cut[i] = true;
                const Aim aim = aimOf(*pointers[i]);
                if (isHand(*pointers[i]) && onOwnWords[i].empty())
                    onOwnWords[i] = coveredBy(*pointers[i], ownWords);
                farthest[i] = std::max(farthest[i], offNearest(aim.tip));
                if (!missed[i] && !reached(aim.tip)) missed[i] = aim.tip;
                if (distanceToNearest(aim.tip + aim.towards * kAhead) > distanceToNearest(aim.tip))
                    away[i] = true;
            }
            step();
        }
        if (!overlay->getParent()) return;
        std::string faults;
        for (std::size_t i = 0; i < pointers.size(); ++i) {
            const std::string what = (isHand(*pointers[i]) ? "the hand" : "the bubble") + where;
            if (missed[i]) {
                const gui::Widget* taker = tapTakerAt(*missed[i]);
                faults += what + " points at " + std::to_string(missed[i]->x) + ", " +
                          std::to_string(missed[i]->y) + " on its swing, where a tap at its tip reaches " +
                          (taker ? drive::className(*taker) + " " + taker->pictureName() : "nothing") +
                          " and not what it points at\n";
            }
            if (!onTop) continue;
            // All along its swing it touches what the target shows, not the empty margin of its picture.
            if (farthest[i] > 1)
                faults += what + " leaves what its target shows on its swing, by " +
                          std::to_string(farthest[i]) + " times the leave of a tip\n";
            if (away[i]) faults += what + " points away from its target\n";
            if (!covered[i].empty()) faults += what + " lies on another control: " + covered[i] + "\n";
            if (!hidden[i].empty()) faults += what + " lies on a text or a portrait: " + hidden[i] + "\n";
            if (!onOwnWords[i].empty())
                faults +=
                    what + " lies on the words of what it points at on its tap: " + onOwnWords[i] + "\n";
            if (cut[i]) faults += what + " runs out of the window\n";
        }
        // Told once a step: a player who cannot go on taps at the same tip again.
        if (faults.empty() || !m_stepsWithPointersOff.insert(tutorial::step()).second) return;
        ADD_FAILURE() << faults << dump();
        shot("pointer-off-at-" + std::to_string(tutorial::step()));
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
        for (const drive::Sight& other : otherControls(targets, 1)) {
            EXPECT_FALSE(drawsWithin(hand, drawnPartOf(other), kOverlap))
                << "the hand at step " << tutorial::step() << " lies on " << drive::className(*other.node)
                << " " << other.picture << " " << other.text << "\n"
                << dump();
        }
    }

    /// A hand that a screen shows by itself leaves the words of what a tap at its fingertip reaches to be
    /// read, all along its bounce, drawn back and pressing in: watched over a whole bounce, whose frames
    /// come at both of its ends and between them.
    void expectLoneHandOffTheWordsAt(const gui::Widget& hand, Vec2 withdrawn) {
        constexpr int kBounceFrames = 60;
        const gui::Widget* taker = tapTakerAt(withdrawn);
        if (!taker || isBackdrop(*taker)) return;
        const engine::Ptr<engine::Node> keepTaker(const_cast<gui::Widget*>(taker));
        for (int frame = 0; frame < kBounceFrames && hand.getParent() && taker->getParent(); ++frame) {
            if (expectClearOfTheWordsOf(hand, *taker)) return;
            step();
        }
    }

    /// A hand that a screen shows by itself touches, where it stands farthest back, what a tap at its
    /// fingertip there reaches: the least control there, as it shows, and not the empty margin round it.
    void expectLoneHandTouches(Vec2 withdrawn) {
        const gui::Widget* tapped = nullptr;
        for (const drive::Sight& sight : drive::look()) {
            const auto* widget = dynamic_cast<const gui::Widget*>(sight.node);
            if (!widget || sight.formsAbove != 0 || !widget->clickTarget || !sight.box.contains(withdrawn) ||
                dynamic_cast<const gui::Form*>(widget))
                continue;
            const auto area = [](const Rect& box) { return box.size.width * box.size.height; };
            if (!tapped || area(sight.box) < area(tapped->worldBox())) tapped = widget;
        }
        if (!tapped) return;
        const float off = offTarget(withdrawn, *tapped);
        if (off <= 1 || !m_stepsWithHandsShort.insert(tutorial::step()).second) return;
        ADD_FAILURE() << "the hand at step " << tutorial::step() << " stops short of "
                      << drive::className(*tapped) << " " << tapped->pictureName() << " by " << off
                      << " times the leave of a fingertip\n"
                      << dump();
        shot("short-hand-at-" + std::to_string(tutorial::step()));
    }

    /// Watches the hand as a player would: one that bounces along its own direction is tapped exactly at its
    /// fingertip where it stands farthest back, since a hand on its target is right wherever it shows;
    /// one that sweeps across it is followed from the start of a sweep to its end. A hand that gives way to
    /// another while watched is left for the next look.
    bool followHand() {
        gui::Widget* found = loneHand();
        if (!found) return false;
        const engine::Ptr<engine::Node> keep(found);
        constexpr int kBounceFrames = 60;  // a hand bounces there and back in a second
        constexpr int kMostFrames = 300;   // two sweeps of the formation's hand
        constexpr float kJump = 40;        // a hand put back to its start moves this far in one frame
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
            const Vec2 withdrawn = std::ranges::min(seen, {}, along(towards)).tip;
            expectLoneHandCoversNothingBut(*found, withdrawn);
            expectLoneHandOffTheWordsAt(*found, withdrawn);
            expectLoneHandTouches(withdrawn);
            tap(withdrawn);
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
            tapWhereTheOverlayPoints(*target);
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

/// The windows of the first steps' journeys that play them through: every shape, since a pointer placed in
/// one window may stand off its target in another, where the screens are drawn larger, smaller or wider.
inline const std::vector<engine::Size>& kFirstStepsWindows = kWindowSizes;

/// The first steps in a window of one of kFirstStepsWindows, whose shots go to a folder of its size.
class FirstStepsInWindowJourney : public FirstStepsJourney, public testing::WithParamInterface<engine::Size> {
protected:
    FirstStepsInWindowJourney() : FirstStepsJourney(inWindow(GetParam())) {
        m_shotFolder = windowSizeName(testing::TestParamInfo<engine::Size>(GetParam(), 0)) + "/";
    }
};
