// Plays the real game without a display, against the local server, in stepped time. Nothing really waits and
// nothing is drawn until a shot is taken. docs/testing.md shows how journeys use it.
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "Classes/MessageBox.h"
#include "engine/input/Input.h"
#include "server/Command.h"
#include "server/LocalServer.h"
#include "tools/drive/Target.h"
#include "tools/drive/Wire.h"

namespace drive {

/// A step could not be carried out, or the game ran into a problem.
struct Failure : std::runtime_error {
    using std::runtime_error::runtime_error;
};

struct DriverOptions {
    /// Empty for a scratch profile, whose server starts empty and whose clock starts at the same noon each
    /// time.
    std::string profile{};
    std::uint32_t seed = 1;
    int width = 960;
    int height = 640;
    /// Told of each problem (see Problems.h), after which play goes on. Without it the first is a `Failure`.
    std::function<void(const std::string&)> onProblem{};
    /// So many of the latest requests of a launch are kept, and the replies of so many of them. Older
    /// requests keep their command and parameters only, so that hours of play need not hold every reply.
    std::size_t requestsKept = std::numeric_limits<std::size_t>::max();
    std::size_t repliesKept = std::numeric_limits<std::size_t>::max();
    /// Where the clock starts, in milliseconds since 1970; by default the same noon each time without a
    /// profile, and the present with one.
    std::optional<std::int64_t> startTime{};
};

/// Whom to log in as.
enum class As {
    Newcomer,  ///< Has no role yet, and so lands in role creation; the role that it creates plays the
               ///< tutorial.
    Beginner,  ///< Has a role that was just created and has skipped the tutorial.
    Veteran,   ///< Has the ready role, with all features open.
};

/// There is one at a time. Whatever looks for something first waits for it, and throws `Failure` if it never
/// comes.
class Driver {
public:
    /// How many seconds of game time such a wait lasts.
    static constexpr double kPatience = 10;

    explicit Driver(DriverOptions options = {});
    ~Driver();

    std::uint32_t seed() const { return m_options.seed; }
    /// Where the clock started, which `DriverOptions::startTime` takes back to play the same run again.
    std::int64_t startTime() const;
    /// Says so in a line that keltra-drive prints with a failure.
    std::string describeStartTime() const;

    // Getting in and out

    /// Launches the game, which then shows its loading screen.
    void launch();
    /// Launches the game and sits through the loading screen.
    void start();
    /// Launches the game and loads it at once; the start screen is next.
    void skipLoading();
    /// Logs in as the start screen's buttons would, skipping the loading screen unless the game has been
    /// started. It then closes the login reward and the notices, which open by themselves for the ready role.
    void login(As who);
    /// The same, but returns once the login has been sent: it may yet fail, and it closes nothing.
    void beginLogin(As who);
    /// The same, but a sign-in that the platform's login server refuses, with a box on top, ends it: returns
    /// whether the sign-in went through and the game's login went out.
    bool tryBeginLogin(As who);
    /// Whom the last login was for.
    std::optional<As> lastLogin() const { return m_lastLogin; }
    /// Puts an empty screen on top, to open a form on.
    void pushBlankScreen();
    /// Shuts the game down and reports the last problems. It can be launched again, on the same server and
    /// profile.
    void quit();
    /// Shuts the game down if it runs and starts over as a new driver would, on a new server and profile,
    /// with the game laid out for a window of `width` x `height`: the same steps play the same game for that
    /// window. The window itself keeps its size, for which the game must be laid out again before a shot.
    void startOverFor(int width, int height);

    // Time

    /// One frame. Requests are answered between frames, so the game hears of a reply in the next.
    void step();
    void wait(double seconds);
    void waitUntil(const std::string& what, const std::function<bool()>& done, double patience = kPatience);
    /// Waits until no request is out, no scene is changing and the top form takes touches.
    void settle();
    /// Moves the clock, the server's too, without running frames: as if the phone had been put away.
    void skipTime(double seconds);
    /// Called after every frame until it is replaced, for a tool that looks at each one; empty for none.
    void watchFrames(std::function<void()> watcher) { m_frameWatcher = std::move(watcher); }
    /// All the time that skipTime() has moved the clock by.
    double skippedTime() const { return m_skippedTime; }

    // The player's hands. Points are from the window's bottom left. Each ends by waiting for the replies it
    // caused.

    /// A real touch at the target's place, once it has come to rest. A form that covers it gets the touch
    /// instead.
    void tap(const Target& target);
    void tap(engine::Vec2 point);
    void hold(const Target& target, double seconds);
    /// Moves a few points a frame from one corner of the path to the next.
    void drag(const std::vector<engine::Vec2>& path);
    void drag(const Target& from, const Target& to);
    void dragBy(const Target& from, engine::Vec2 distance);
    /// Into the field that has the keyboard; "\n" is the return key.
    void type(const std::string& text);
    /// Taps a field and replaces its text.
    void fill(const Target& field, const std::string& text);
    void press(engine::Key key);

    // The player's eyes

    /// Whether it is on the screen right now, be it under another form.
    static bool sees(const Target& target) { return !target.find().empty(); }
    /// The first match.
    Sight expect(const Target& target, double patience = kPatience);
    void expectGone(const Target& target, double patience = kPatience);

    /// The first visible form or widget of a class.
    template <class T>
    T& expect(double patience = kPatience) {
        return dynamic_cast<T&>(*expect(ofClass<T>(), patience).node);
    }
    template <class T>
    T& form() {
        return expect<T>();
    }
    /// All that are visible now, in reading order.
    template <class T>
    static std::vector<T*> all() {
        std::vector<T*> found;
        for (const Sight& sight : ofClass<T>().find()) found.push_back(dynamic_cast<T*>(sight.node));
        return found;
    }

    /// Every box, toast and tip that the game has asked for, oldest first.
    const std::vector<gui::GBEventMessageBoxArg>& messages() const;
    /// The first of them with this message id (or these words) after the one that was last expected.
    gui::GBEventMessageBoxArg expectMessage(const std::string& id, double patience = kPatience);
    gui::GBEventMessageBoxArg expectMessageText(const std::string& words, double patience = kPatience);

    /// The forms, what is visible in them, and the commands sent.
    std::string dump() const;
    /// Draws the screen into a PNG file, creating its folder.
    void saveShot(const std::string& path);

    // The wire

    /// Oldest first: all of them, or those of one command.
    std::vector<Request> requests(const std::string& command = {}) const;
    /// All of them, without a copy.
    const std::deque<Request>& sentRequests() const;
    Request lastRequest(const std::string& command) const;
    void tamper(Tampering tampering);
    /// From now on, also in later launches, every request that no tampering fits meets a fate drawn from
    /// `fates` as it is about to leave; empty for none.
    void drawFates(Fates fates);
    /// Answers the next such command with this JSON text, without asking the server.
    void answerNext(const std::string& command, const std::string& replyJson);
    /// The server carries out the next request, or the next of this command, but its reply is lost on the way
    /// back: the game sees a failed transfer and offers a retry.
    void loseNextReply(const std::string& command = {});
    /// In real time, for a test that waits for a server which never answers.
    void setTransferTimeout(std::chrono::milliseconds timeout);

    // The server and the platform

    server::LocalServer& localServer();
    /// Changes a role on the server, creating it if need be. The game sees the change at its next login.
    void editRole(As who, const std::function<void(server::Command&)>& change);
    /// Runs `change` on the role on the server and keeps none of it: the role stays as the game knows it.
    void tryOnRole(As who, const std::function<void(server::Command&)>& change);
    /// The server's document of the role that is logged in.
    Json::Value roleState();

    /// What the game has asked of the platform: "login", "memberCenter", "pay AMOUNT TEXT", "logout".
    const std::vector<std::string>& platformCalls() const;
    /// Makes the player close the platform's login dialog without signing in, or sign in again.
    void abandonLoginDialog(bool abandon);

    // Problems

    /// A problem whose text contains `part` must occur before `quit`, and is then no failure.
    void expectProblem(const std::string& part);
    /// The same, but it need not occur.
    void tolerateProblem(const std::string& part);

private:
    class Session;
    class Stage;

    Session& session() const;
    [[noreturn]] void fail(const std::string& what) const;
    void reportProblems();
    bool stepUntil(const std::function<bool()>& done, double patience);
    void loadAtOnce();
    std::string ensureRole(As who);
    engine::Vec2 aimAt(const Target& target);
    void touch(engine::Vec2 point, double seconds);
    void awaitReplies();

    DriverOptions m_options;
    /// The headless window's, which shots are taken of.
    engine::Size m_window;
    Fates m_fates;
    double m_skippedTime = 0;
    std::optional<As> m_lastLogin;
    std::unique_ptr<Stage> m_stage;
    std::unique_ptr<Session> m_session;
    std::function<void()> m_frameWatcher;
};

}  // namespace drive
