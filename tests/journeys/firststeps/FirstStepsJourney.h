// The fixture of journeys through the tutorial. A journey takes the story up where the server has left a role
// (tests/server/StoryPoints.h) and plays as a newcomer who does only what the tutorial asks.
#pragma once

#include <algorithm>
#include <functional>
#include <optional>

#include "Classes/entity/TaskList.h"
#include "Classes/gui/TutorialGuide.h"
#include "Classes/gui/form/DialogForm.h"
#include "Classes/gui/form/NewFunctionForm.h"
#include "Classes/gui/scene/sailing/SailForm.h"
#include "Classes/gui/scene/sailing/SeaPointGrid.h"
#include "tests/journeys/home/HomeJourney.h"
#include "tests/server/StoryPoints.h"

class FirstStepsJourney : public HomeJourney {
protected:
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

    /// Reads each dialogue to its end, closes what announces something new, goes through battles and taps
    /// what the overlay lifts, until `done` holds. Fails when the tutorial asks for nothing more before that.
    void followUntil(const std::function<bool()>& done, const std::string& what) {
        constexpr int kQuietRounds = 12;
        constexpr int kMostSteps = 120;
        for (int quiet = 0, steps = 0; quiet < kQuietRounds && steps < kMostSteps; ++quiet) {
            wait(0.5);
            if (done()) return;
            if (takeOneStep()) {
                quiet = 0;
                ++steps;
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
        std::vector<Vec2> course;
        for (const SailPoint* point : voyages.front()->fixedPath())
            course.push_back(voyages.front()->getSeaPointWgt(point)->worldBox().centre());
        drag(course);
        return true;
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
        if (gui::Widget* target = lifted()) {
            tap(target);
            return true;
        }
        // After the quiet rewards nothing points at the task list's exit: the player closes the list.
        if (tutorial::isAt({144, 270, 368}) && sees(ofClass("TaskListForm"))) {
            tap(picture("all_guanbianniu.png"));
            return true;
        }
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
