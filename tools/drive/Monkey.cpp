#include "tools/drive/Monkey.h"

#include <unistd.h>

#include <csignal>
#include <deque>
#include <map>
#include <optional>
#include <typeindex>
#include <unordered_set>

#include "Classes/Keltra.h"
#include "Classes/entity/EntityMgr.h"
#include "Classes/entity/Player.h"
#include "Classes/entity/Task.h"
#include "Classes/entity/TaskList.h"
#include "Classes/gui/form/NewbieForm.h"
#include "Classes/login/LogoMgr.h"
#include "Classes/platform/GameEntry.h"
#include "engine/scene/Director.h"
#include "protocol/Codes.h"
#include "server/Random.h"
#include "tarsex/tarsex_gui/common/Desktop.h"
#include "tarsex/tarsex_gui/common/Root.h"
#include "tarsex/tarsex_gui/common/Widget.h"
#include "tarsex/tarsex_gui/forms/AlertDialog.h"
#include "tools/drive/Driver.h"

#if defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(undefined_behavior_sanitizer)
#define KELTRA_SANITIZED 1
#include <sanitizer/common_interface_defs.h>
#endif
#endif

namespace drive {
namespace {

constexpr std::size_t kStepsRemembered = 12;
/// A screen is stuck when all the inputs of so many steps have led to no more than a few states of the form
/// that takes touches: a lock that comes and goes over it counts as one of them.
constexpr int kStepsWatched = 300;
constexpr std::size_t kFewStates = 3;
/// Looking at the whole screen takes a while, so the states are those of every tenth step.
constexpr int kStepsPerLook = 10;
/// The saved tutorial steps of a new role's first lessons, in which the tutorial leads the way all along.
constexpr int kLastFirstStep = 433;
constexpr int kFaultPercent = 10;
/// With one request in ten failing, so many failed logins in a row mean that the game cannot log in at all.
constexpr int kLoginAttempts = 20;
/// At most so many steps on the start screen before logging in again, and after the game was started afresh,
/// when a player has more reason to look around there.
constexpr int kStartScreenSteps = 6;
constexpr int kStartScreenStepsAfterLaunch = 30;
/// The faults have dice of their own, which only requests draw from.
constexpr std::uint32_t kFateSeedOffset = 7919;
constexpr char kStartButton[] = "login_kaishiyouxi.png";
/// Longer than the start screen takes to open the platform's sign-in after a tap.
constexpr double kSignInPatience = 0.5;
/// The weight of a widget never touched; one touched n times weighs n + 1 times less.
constexpr long kNoveltyWeight = 720720;
/// A widget at least so wide or high is touched anywhere.
constexpr float kLargeTarget = 200;
/// The pictures of the buttons that close a form or leave a screen.
constexpr const char* kWaysOut[] = {"all_guanbianniu.png", "all_tubiaotuichu.png", "quest_huicheng.png",
                                    "quest_huigang.png",   "login_cha.png",        "login_fanhui.png"};
/// After so many steps with one feature a way out weighs as much as a widget never touched, and twice as
/// much after twice as many.
constexpr long kStepsToLinger = 40;
constexpr long kMostLingering = 40 * kStepsToLinger;

/// What a crash prints. It is written out in full after each step, because nothing may be built once the
/// process is dying.
char g_crashNote[8192];
std::size_t g_crashNoteLength = 0;

extern "C" void printCrashNote() {
    if (write(STDERR_FILENO, g_crashNote, g_crashNoteLength) < 0) return;
}

#ifndef KELTRA_SANITIZED
constexpr int kFatalSignals[] = {SIGSEGV, SIGABRT, SIGBUS, SIGFPE, SIGILL};

extern "C" void onFatalSignal(int signal) {
    printCrashNote();
    std::signal(signal, SIG_DFL);
    std::raise(signal);
}
#endif

/// Makes a crash print the seed and the last steps; a sanitizer report comes first.
class CrashNote {
public:
    CrashNote() {
#ifdef KELTRA_SANITIZED
        __sanitizer_set_death_callback(printCrashNote);
#else
        for (const int signal : kFatalSignals) std::signal(signal, onFatalSignal);
#endif
    }
    CrashNote(const CrashNote&) = delete;
    CrashNote& operator=(const CrashNote&) = delete;
    ~CrashNote() {
#ifdef KELTRA_SANITIZED
        __sanitizer_set_death_callback(nullptr);
#else
        for (const int signal : kFatalSignals) std::signal(signal, SIG_DFL);
#endif
        g_crashNoteLength = 0;
    }

    void keep(const std::string& note) {
        g_crashNoteLength = note.copy(g_crashNote, sizeof g_crashNote);
    }
};

/// The states in which the monkey plays; in the others it logs in again.
bool isPlaying(GBStatusID status) {
    return status == GBS_IN_GAME || status == GBS_ROLE || status == GBS_STORY;
}

/// The start screen, the server list and the screens of an account of the game's own, where a player may look
/// around before logging in again.
bool isOnStartScreen() {
    const GBStatusID status = Keltra::instance()->getCurrentStatus();
    return (status == GBS_LOGO || status == GBS_SERVER_LIST || status == GBS_LOGIN) &&
           LogoMgr::instance()->isPlatformLoggedIn();
}

/// The harbour with nothing open over it, which no input leaves stuck: closing the game there hides no dead
/// end from the check for them.
bool isInBareHarbour() {
    const std::vector<gui::Form*> forms = visibleForms();
    return Keltra::instance()->getCurrentStatus() == GBS_IN_GAME && forms.size() == 1 &&
           className(*forms.front()) == "HomeForm";
}

bool startButtonTakesTouches() {
    return std::ranges::any_of(picture(kStartButton).find(),
                               [](const Sight& sight) { return sight.formsAbove == 0; });
}

/// What a role has done of its lessons: the tutorial step that the server keeps, and the tasks that it holds,
/// with how far each has counted and those finished; a claimed task leaves the list.
struct Progress {
    struct HeldTask {
        std::string id;
        int count = 0;
        int state = 0;

        bool operator==(const HeldTask&) const = default;
    };

    int savedStep = 0;
    std::vector<HeldTask> tasks;

    bool operator==(const Progress&) const = default;
};

Progress progressOf(const Player& player) {
    Progress progress{.savedStep = player.m_taskList->getClientSetNewbieStep()};
    for (const std::unique_ptr<Task>& task : player.m_taskList->m_tasks) {
        progress.tasks.push_back(
            {task->queryStr("resID"), task->queryInt("process", 0), task->queryInt("state", 0)});
    }
    return progress;
}

/// The tutorial's overlay, which dims the screen and leaves only what it lifts to be touched, whatever opens
/// over it later. A hand that a screen shows by itself leaves the rest of the screen to the player, and
/// random play that goes elsewhere meanwhile is not stuck.
bool lessonHoldsTheScreen() {
    const auto isLesson = [](const Sight& sight) {
        return dynamic_cast<const NewbieForm*>(sight.node) != nullptr;
    };
    const auto isOverlay = [](const gui::Form* form) {
        return dynamic_cast<const NewbieForm*>(form) != nullptr;
    };
    return std::ranges::any_of(visibleForms(), isOverlay) || std::ranges::any_of(look(), isLesson);
}

/// Asks whether to leave the game; the monkey always stays.
Target quitBox() {
    return ofClass<AlertDialog>().showing(textKey("item310"));
}

class Monkey {
public:
    Monkey(Driver& driver, const MonkeyOptions& options)
        : m_driver(driver),
          m_options(options),
          m_who(driver.lastLogin().value_or(As::Veteran)),
          m_dice(options.seed),
          m_fateDice(options.seed + kFateSeedOffset) {}
    Monkey(const Monkey&) = delete;
    Monkey& operator=(const Monkey&) = delete;
    ~Monkey() {
        m_driver.watchFrames({});
        m_driver.drawFates({});
    }

    MonkeyTour play() {
        m_driver.watchFrames([this] { noteWhatIsShown(); });
        // The login before the monkey's start meets no fault.
        if (m_options.faults) m_driver.drawFates([this] { return drawFate(); });
        for (m_step = 1; m_step <= m_options.steps; ++m_step) {
            try {
                takeStep();
            } catch (const Failure& failure) {
                throw Failure(report(failure.what()) + describeLastRequests());
            }
            if (m_options.roundSteps > 0 && m_step % m_options.roundSteps == 0 && !m_options.afterRound())
                break;
        }
        return tour();
    }

private:
    void takeStep() {
        if (isInBareHarbour() && m_dice.between(1, m_options.relaunchOneIn) == 1) {
            relaunch();
        } else if (!isPlaying(Keltra::instance()->getCurrentStatus()) && !isDialogOnTop()) {
            if (isOnStartScreen() && m_startScreenSteps < m_startScreenLimit && m_dice.percent(50)) {
                ++m_startScreenSteps;
                act();
            } else {
                m_startScreenSteps = 0;
                m_startScreenLimit = kStartScreenSteps;
                note("log in again");
                logInAgain();
            }
        } else if (Driver::sees(quitBox())) {
            note("do not quit");
            // A late reply can change the scene, and the box goes with it.
            m_driver.settle();
            if (Driver::sees(quitBox())) m_driver.tap(picture("all_quxiao.png").within(quitBox()));
        } else {
            act();
        }
        checkForDeadEnd();
        checkForStuckPlayer();
        followFeature();
        m_driver.wait(m_dice.fraction() * m_dice.fraction() * 0.6);
        keepCrashNote();  // with the requests of this step
    }

    void act() {
        enum Input { kTap, kDrag, kBackKey, kPutAway };
        const std::size_t input = m_dice.weighted({84, 12, 2, 2});
        if (engine::Director::instance().input().getTextFocus() && m_dice.percent(50)) {
            note("type");
            m_driver.type(m_dice.pick<std::string>({"Ann", "7", " %s*tag1*", "海盗", "\n"}));
        } else if (input == kTap) {
            m_driver.tap(pickTarget("tap"));
        } else if (input == kDrag) {
            m_driver.drag({pickTarget("drag"), anywhere()});
        } else if (input == kBackKey) {
            note("back key");
            m_driver.press(engine::Key::Back);
        } else {
            note("put away");
            game::enterBackground();
            m_driver.skipTime(m_dice.between(1, 3600));
            game::enterForeground();
        }
    }

    engine::Vec2 anywhere() {
        return engine::winSize().at(static_cast<float>(m_dice.fraction()),
                                    static_cast<float>(m_dice.fraction()));
    }

    engine::Vec2 pickTarget(const std::string& verb) {
        std::vector<Sight> targets = look();
        std::erase_if(targets, [](const Sight& sight) {
            const auto* widget = dynamic_cast<gui::Widget*>(sight.node);
            return sight.formsAbove > 0 || !widget || !widget->clickTarget;
        });
        const Sight* target = targets.empty() || m_dice.percent(10) ? nullptr : &pickLeastTried(targets);
        const engine::Vec2 point = target ? pointOn(*target) : anywhere();
        note(verb + " " + std::to_string(std::lround(point.x)) + " " + std::to_string(std::lround(point.y)) +
             " " + (target ? target->picture : ""));
        return point;
    }

    /// The middle of a button, but anywhere on a map or a field, where each place may do something else.
    engine::Vec2 pointOn(const Sight& target) {
        const engine::Rect& box = target.box;
        if (box.size.width < kLargeTarget && box.size.height < kLargeTarget) return touchPoint(target);
        return box.origin + engine::Vec2{static_cast<float>(m_dice.fraction()) * box.size.width,
                                         static_cast<float>(m_dice.fraction()) * box.size.height};
    }

    /// Favours what has been touched less often, so that the rarer ways through the game are taken too and a
    /// screen's close button does not end every visit at once. A widget is known by its form, its picture
    /// and, for one without a picture, its text. The longer the monkey stays with one
    /// feature, the more the ways out weigh, so that a feature with many widgets does not keep it from all
    /// the others.
    const Sight& pickLeastTried(const std::vector<Sight>& targets) {
        const std::vector<gui::Form*> forms = visibleForms();
        const std::string form = forms.empty() ? "" : className(*forms.front());
        std::vector<int> weights;
        for (const Sight& sight : targets) {
            const long lingered = std::min(m_stepsWithFeature, kMostLingering);
            weights.push_back(
                static_cast<int>(isWayOut(sight) ? std::max(1L, kNoveltyWeight * lingered / kStepsToLinger)
                                                 : kNoveltyWeight / (1 + m_touches[touchKey(form, sight)])));
        }
        const Sight& target = targets[m_dice.weighted(weights)];
        ++m_touches[touchKey(form, target)];
        return target;
    }

    static bool isWayOut(const Sight& sight) {
        return std::ranges::find(kWaysOut, sight.picture) != std::end(kWaysOut);
    }

    /// Counts the steps taken with the feature that is open: the screen, and the form that the harbour or
    /// the screen's own form opened, whatever opened over that one since.
    void followFeature() {
        const std::vector<gui::Form*> forms = visibleForms();
        const gui::Root* screen = gui::Desktop::currentRoot();
        std::string feature = screen ? className(*screen) : "";
        if (!forms.empty())
            feature += " " + className(*forms[forms.size() - std::min<std::size_t>(2, forms.size())]);
        m_stepsWithFeature = feature == m_feature ? m_stepsWithFeature + 1 : 0;
        m_feature = feature;
    }

    static std::string touchKey(const std::string& form, const Sight& sight) {
        return form + " " + (sight.picture.empty() ? sight.text : sight.picture);
    }

    /// What the top form shows: its pictures and texts, but not where they are, since they may float. A
    /// battle puts its fighters and their hits on the screen itself, outside any form, so the number of nodes
    /// counts as well.
    static std::string describeTop() {
        std::string top = describeForms() + " " + std::to_string(engine::Node::liveCount());
        for (const Sight& sight : look()) {
            if (sight.formsAbove == 0) top += "\n" + sight.picture + " " + sight.text;
        }
        return top;
    }

    /// After every frame, so that what shows only for a moment, a toast or a lock, counts too.
    void noteWhatIsShown() {
        const gui::Root* screen = gui::Desktop::currentRoot();
        if (!screen) return;
        m_screensShown.try_emplace(typeid(*screen), &typeid(*screen));
        for (const gui::Form* form : screen->forms()) {
            if (form->isVisible()) m_formsShown.try_emplace(typeid(*form), &typeid(*form));
        }
    }

    MonkeyTour tour() const {
        MonkeyTour tour;
        for (const auto& [index, type] : m_screensShown) tour.screens.insert(typeName(*type));
        for (const auto& [index, type] : m_formsShown) tour.forms.insert(typeName(*type));
        tour.firstSavedStep = m_firstSavedStep.value_or(0);
        tour.lastSavedStep = m_progress.savedStep;
        tour.firstStepsDoneAt = m_firstStepsDoneAt;
        return tour;
    }

    void checkForDeadEnd() {
        // The back key asks whether to leave, and the monkey stays: that is no change.
        if (m_step % kStepsPerLook != 0 || Driver::sees(quitBox())) return;
        m_recentStates.push_back(std::hash<std::string>()(describeTop()));
        if (m_recentStates.size() < kStepsWatched / kStepsPerLook) return;
        if (std::unordered_set(m_recentStates.begin(), m_recentStates.end()).size() <= kFewStates)
            throw Failure("no input changes the screen any more");
        m_recentStates.pop_front();
    }

    /// Measures progress, not screens: a role in its first steps that goes round several screens, or logs in
    /// again and again, and moves neither its saved step nor its tasks, is as stuck as one on a dead end. The
    /// stretch runs on through logins, since a role that a fresh login leaves where it was has not moved. It
    /// is told at a step at which a lesson holds the screen, looked at with the screen's states: a role may
    /// wait, for a timer say, where none does.
    void checkForStuckPlayer() {
        const Player* player = currentPlayer();
        if (!player || !isPlaying(Keltra::instance()->getCurrentStatus())) return;
        Progress progress = progressOf(*player);
        if (!m_firstSavedStep) m_firstSavedStep = progress.savedStep;
        if (m_firstStepsDoneAt < 0 && (!player->getIsNewbie() || progress.savedStep > kLastFirstStep))
            m_firstStepsDoneAt = m_step == 1 ? 0 : m_step;
        if (progress != m_progress) {
            m_progress = std::move(progress);
            m_stepsWithoutProgress = 0;
            return;
        }
        if (!player->getIsNewbie() || m_progress.savedStep > kLastFirstStep) return;
        if (++m_stepsWithoutProgress < m_options.stepsWithoutProgress || m_step % kStepsPerLook != 0 ||
            !lessonHoldsTheScreen())
            return;
        throw Failure("a new role is stuck in its first steps: neither its saved step " +
                      std::to_string(m_progress.savedStep) + " nor its tasks moved in " +
                      std::to_string(m_stepsWithoutProgress) +
                      " steps, and a lesson holds the screen: " + describeForms());
    }

    /// The player closes the game wherever it is, as a phone's owner would, and starts it again: it sits
    /// through the loading screen, and may look around the start screen for longer before logging in.
    void relaunch() {
        note("quit and start again");
        m_driver.quit();
        m_driver.start();
        m_startScreenSteps = 0;
        m_startScreenLimit = kStartScreenStepsAfterLaunch;
    }

    /// Back on the start screen, the player logs in again, as the game would have them. Without faults that
    /// must work at once.
    void logInAgain() {
        // The lock of a request under way, a login too, keeps a player from logging in until its answer has
        // come, which may bring a box to answer first.
        m_driver.settle();
        if (isPlaying(Keltra::instance()->getCurrentStatus()) || isDialogOnTop()) return;
        // What the harbour opens by itself on arrival stays open, as it would for a player.
        if (!m_options.faults) {
            m_driver.beginLogin(m_who);
            m_driver.waitUntil("the game login",
                               [] { return isPlaying(Keltra::instance()->getCurrentStatus()); });
            return m_driver.settle();
        }
        if (++m_loginAttempts > kLoginAttempts) throw Failure("the game cannot log in again");
        if (LogoMgr::instance()->isPlatformLoggedIn() || !startButtonTakesTouches()) {
            // A fault can meet the sign-in too: its box is answered on a later step.
            m_driver.tryBeginLogin(m_who);
        } else {
            // An error of the session signs the player out of the platform, and the start button signs
            // them in again first. Under the server list it cannot be tapped, and the login signs in itself.
            // The platform's dialog opens a moment after the last of several quick taps, so the player
            // looks for it that long before tapping again.
            m_driver.tap(picture(kStartButton));
            m_driver.wait(kSignInPatience);
        }
        m_driver.settle();
        if (isPlaying(Keltra::instance()->getCurrentStatus())) m_loginAttempts = 0;
    }

    /// One request in ten meets a fault. Each fate is drawn as its request is about to leave, so that a
    /// shorter run of the same seed meets the same ones, also after the game has been started again.
    Tampering drawFate() {
        if (!m_fateDice.percent(kFaultPercent)) return {};
        const int code = m_fateDice.pick<int>({protocol::ACK_WRONG_ROLE, protocol::ACK_NOT_ALLOWED,
                                               protocol::ACK_BAD_SESSION, protocol::ACK_RETRY});
        Json::Value refusal;
        refusal["ackMsgFlag"] = code;
        const std::size_t kind = m_fateDice.between(0, 4);
        return std::vector<Tampering>{
            {.fault = Fault::Drop, .fate = "dropped"},
            {.fault = Fault::LoseReply, .fate = "reply lost"},
            {.fault = Fault::CutShort, .fate = "cut short"},
            {.delay = 3, .fate = "delayed"},
            // The server answers a url that it has carried out from its replies before it looks at the
            // role or the command, so that only a refusal of the session or of a busy moment can meet it.
            {.reply = refusal,
             .fate = "refused with code " + std::to_string(code),
             .onlyFirstTime = code == protocol::ACK_WRONG_ROLE || code == protocol::ACK_NOT_ALLOWED}}[kind];
    }

    /// The last requests, and what became of them.
    std::string describeLastRequests() const {
        const std::deque<Request>& sent = m_driver.sentRequests();
        std::string lines;
        for (std::size_t i = sent.size() - std::min(sent.size(), kStepsRemembered); i < sent.size(); ++i) {
            const std::string& fate = sent[i].fate;
            lines += "\n  sent " + sent[i].command + (fate.empty() ? "" : " (" + fate + ")") +
                     (sent[i].reply.isNull() ? ", no reply" : "");
        }
        return lines;
    }

    void note(const std::string& step) {
        m_lastSteps.push_back(step + "  (" + describeForms() + ")");
        if (m_lastSteps.size() > kStepsRemembered) m_lastSteps.pop_front();
        keepCrashNote();
    }

    void keepCrashNote() {
        m_crashNote.keep("keltra-drive: the game crashed; " + report("") + describeLastRequests() +
                         "\nkeltra-drive: " + m_driver.describeStartTime() + "\n");
    }

    std::string report(const std::string& problem) const {
        std::string lines = "seed " + std::to_string(m_options.seed) + ", step " + std::to_string(m_step) +
                            (m_options.faults ? " with faults" : "") + ": " +
                            (problem.empty() ? "the last steps were" : problem);
        for (const std::string& earlier : m_lastSteps) lines += "\n  " + earlier;
        return lines;
    }

    Driver& m_driver;
    MonkeyOptions m_options;
    As m_who;
    server::Random m_dice;
    server::Random m_fateDice;
    CrashNote m_crashNote;
    int m_step = 0;
    std::deque<std::string> m_lastSteps;
    std::deque<std::size_t> m_recentStates;
    Progress m_progress;
    std::optional<int> m_firstSavedStep;
    int m_firstStepsDoneAt = -1;
    int m_stepsWithoutProgress = 0;
    int m_loginAttempts = 0;
    /// Those taken on the start screen since the last login, and how many it may take.
    int m_startScreenSteps = 0;
    int m_startScreenLimit = kStartScreenSteps;
    /// Every class of screen and form shown after a frame.
    std::map<std::type_index, const std::type_info*> m_screensShown;
    std::map<std::type_index, const std::type_info*> m_formsShown;
    /// How often each widget was touched, by `touchKey`.
    std::map<std::string, int> m_touches;
    std::string m_feature;
    long m_stepsWithFeature = 0;
};

}  // namespace

MonkeyTour playAtRandom(Driver& driver, const MonkeyOptions& options) {
    return Monkey(driver, options).play();
}

}  // namespace drive
