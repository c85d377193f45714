#include "tools/drive/Monkey.h"

#include <deque>

#include "Classes/Keltra.h"
#include "Classes/platform/GameEntry.h"
#include "engine/scene/Director.h"
#include "server/Random.h"
#include "tarsex/tarsex_gui/common/Widget.h"
#include "tools/drive/Driver.h"

namespace drive {
namespace {

constexpr std::size_t kStepsRemembered = 12;
/// Longer than the longest battle.
constexpr int kStepsWithoutChange = 1000;
constexpr int kFaultPercent = 10;

class Monkey {
public:
    Monkey(Driver& driver, const MonkeyOptions& options)
        : m_driver(driver), m_options(options), m_dice(options.seed) {}

    void play() {
        if (m_options.faults) prepareFaults();
        for (int step = 1; step <= m_options.steps; ++step) {
            try {
                takeStep();
            } catch (const Failure& failure) {
                std::string report = "seed " + std::to_string(m_options.seed) + ", step " +
                                     std::to_string(step) + ": " + failure.what();
                for (const std::string& earlier : m_lastSteps) report += "\n  " + earlier;
                throw Failure(report);
            }
        }
    }

private:
    void takeStep() {
        if (Keltra::instance()->getCurrentStatus() != GBS_IN_GAME) {
            note("log in again");
            logInAgain();
        } else if (Driver::sees(textKey("item310"))) {
            note("do not quit");
            m_driver.tap(picture("all_quxiao.png"));
        } else {
            act();
        }
        checkForDeadEnd();
        m_driver.wait(m_dice.fraction() * m_dice.fraction() * 0.6);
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
        const Sight* target = targets.empty() || m_dice.percent(10) ? nullptr : &m_dice.pick(targets);
        const engine::Vec2 point = target ? touchPoint(*target) : anywhere();
        note(verb + " " + std::to_string(std::lround(point.x)) + " " + std::to_string(std::lround(point.y)) +
             " " + (target ? target->picture : ""));
        return point;
    }

    void checkForDeadEnd() {
        const std::string state = describeForms();
        m_unchanged = state == std::exchange(m_state, state) ? m_unchanged + 1 : 0;
        if (m_unchanged == kStepsWithoutChange) throw Failure("no input changes the screen any more");
    }

    /// A game that lost its connection on the way in is started anew, as a player would.
    void logInAgain() {
        m_driver.wait(2);
        m_driver.quit();
        m_driver.login(As::Veteran);
        if (m_options.faults) prepareFaults();
    }

    /// Decides the fate of every request that this run of the game can make.
    void prepareFaults() {
        for (int request = 0; request < m_options.steps; ++request) {
            Tampering fate;
            if (m_dice.percent(kFaultPercent)) {
                Json::Value refusal;
                refusal["ackMsgFlag"] = m_dice.pick<int>({7, 12, 13});
                fate = m_dice.pick<Tampering>({{.fault = Fault::Drop},
                                               {.fault = Fault::LoseReply},
                                               {.fault = Fault::CutShort},
                                               {.delay = 3},
                                               {.reply = refusal}});
            }
            m_driver.tamper(std::move(fate));
        }
    }

    void note(const std::string& step) {
        m_lastSteps.push_back(step + "  (" + describeForms() + ")");
        if (m_lastSteps.size() > kStepsRemembered) m_lastSteps.pop_front();
    }

    Driver& m_driver;
    MonkeyOptions m_options;
    server::Random m_dice;
    std::deque<std::string> m_lastSteps;
    std::string m_state;
    int m_unchanged = 0;
};

}  // namespace

void playAtRandom(Driver& driver, const MonkeyOptions& options) {
    Monkey(driver, options).play();
}

}  // namespace drive
