// The player's hands and eyes.
#include <filesystem>

#include "engine/io/Bitmap.h"
#include "engine/io/Files.h"
#include "engine/scene/Director.h"
#include "protocol/Query.h"
#include "tools/drive/Session.h"

using engine::Vec2;

namespace drive {
namespace {

// Turns gestures into input events, and looking into waiting. A gesture at a target goes through
// aimAt(), which waits until the target is there and gives it a moment to come to rest; frames
// then run between touching down and letting go, and awaitReplies() ends the gesture. Looking
// repeats target.find() frame by frame through waitUntil(), so that a target which never comes
// ends in a `Failure`. Messages are read forwards only, from a position kept in the session.
constexpr float kDragPointsPerFrame = 8;
/// Some buttons bob for ever, so the wait for a target to come to rest is short.
constexpr double kRestPatience = 0.6;
// fill() presses backspace this often, which empties a field of up to 256 characters.
constexpr int kLongestFieldText = 256;

engine::Input& input() {
    return engine::Director::instance().input();
}

/// What a player typed or was given in confidence stays out of dumps.
protocol::ParamMap withoutSecrets(protocol::ParamMap params) {
    for (const char* key : {"passWord", "oldPwd", "newPwd", "pfToken", "uid", "toID", "uName"}) {
        // Masks only what was sent, so the dump shows no parameter that the request did not have.
        if (params.contains(key)) params[key] = "***";
    }
    return params;
}

}  // namespace

Vec2 Driver::aimAt(const Target& target) {
    // While a reply is delayed, settle() would spend its patience waiting for it.
    if (!session().isDelayed()) settle();
    Vec2 point = touchPoint(expect(target));
    // Compares the places found at two looks a frame apart; the first look never counts as rest. A
    // target seen at x = 100, 104 and 104 has rested at the third look. One that never rests is
    // touched where it was last seen.
    const auto hasRested = [&, looked = false]() mutable {
        const Vec2 before = std::exchange(point, touchPoint(expect(target)));
        return std::exchange(looked, true) && before == point;
    };
    stepUntil(hasRested, kRestPatience);
    return point;
}

void Driver::touch(Vec2 point, double seconds) {
    input().touchDown(point);
    // Even a tap of 0 s keeps the finger down for this one frame, so that the game sees it before
    // it lifts.
    step();
    wait(seconds);
    input().touchUp(point);
    awaitReplies();
}

void Driver::tap(const Target& target) {
    touch(aimAt(target), 0);
}

void Driver::tap(Vec2 point) {
    touch(point, 0);
}

void Driver::hold(const Target& target, double seconds) {
    touch(aimAt(target), seconds);
}

void Driver::drag(const std::vector<Vec2>& path) {
    if (path.size() < 2) fail("a drag needs two points or more");
    input().touchDown(path.front());
    for (std::size_t corner = 1; corner < path.size(); ++corner) {
        const Vec2 from = path[corner - 1];
        // A leg of 100 points gives 12.5, so 13 moves of about 7.7 points, the last exactly on the
        // corner. A leg of no length still makes one move.
        const float moves = std::max(1.0f, std::round(from.distanceTo(path[corner]) / kDragPointsPerFrame));
        for (float move = 1; move <= moves; ++move) {
            step();
            input().touchMove(lerp(from, path[corner], move / moves));
        }
    }
    input().touchUp(path.back());
    awaitReplies();
}

void Driver::drag(const Target& from, const Target& to) {
    // The braces evaluate in order, so `to` is looked up after `from` has come to rest.
    drag({aimAt(from), touchPoint(expect(to))});
}

void Driver::dragBy(const Target& from, Vec2 distance) {
    const Vec2 start = aimAt(from);
    drag({start, start + distance});
}

void Driver::type(const std::string& text) {
    if (!input().getTextFocus()) fail("no field has the keyboard");
    // Key by key, because a field may refuse a character or stop at its greatest length.
    const auto continuesCharacter = [](char byte) { return (byte & 0xC0) == 0x80; };
    for (auto key = text.begin(); key != text.end();) {
        // Finds the end of one UTF-8 character, whose further bytes all start with the bits 10:
        // "é" is C3 A9 and goes in as one key, not two.
        const auto next = std::find_if_not(key + 1, text.end(), continuesCharacter);
        input().typeText({key, next});
        key = next;
    }
    awaitReplies();
}

void Driver::fill(const Target& field, const std::string& text) {
    tap(field);
    for (int i = 0; i < kLongestFieldText; ++i) input().pressBackspace();
    type(text);
}

void Driver::press(engine::Key key) {
    input().pressKey(key);
    awaitReplies();
}

Sight Driver::expect(const Target& target, double patience) {
    std::vector<Sight> found;
    // The look that ends the wait is the one whose result is returned, so a target that vanishes
    // right after cannot leave the list empty.
    waitUntil(
        target.description(), [&] { return !(found = target.find()).empty(); }, patience);
    return found.front();
}

void Driver::expectGone(const Target& target, double patience) {
    // A target that has not appeared yet counts as gone at once.
    waitUntil(
        target.description() + " to go", [&] { return !sees(target); }, patience);
}

const std::vector<gui::GBEventMessageBoxArg>& Driver::messages() const {
    return session().messages;
}

gui::GBEventMessageBoxArg Driver::expectMessage(const std::string& id, double patience) {
    // Matches by words, so two ids with the same text are not told apart.
    return expectMessageText(gui::getMessageStringID(id), patience);
}

gui::GBEventMessageBoxArg Driver::expectMessageText(const std::string& words, double patience) {
    std::size_t next = session().messagesExpected;
    std::string others;
    const auto hasCome = [&] {
        // `next` outlasts the frame, so each message is read, and listed among the others, only
        // once.
        for (; next < messages().size(); ++next) {
            if (readsAs(messages()[next].text, words)) return true;
            others += " \"" + messages()[next].text + '"';
        }
        return false;
    };
    if (!stepUntil(hasCome, patience)) {
        fail("no message read \"" + words + "\"" + (others.empty() ? "" : ", but" + others));
    }
    // Passes over the earlier messages for good: after A, B and C, expecting B leaves only C to
    // expect. A failed wait moves nothing.
    session().messagesExpected = next + 1;
    return messages()[next];
}

std::string Driver::dump() const {
    std::string lines = describeForms() + "\n" + describeTips() + describeSights();
    // Without a session requests() would throw, so before launch and after quit the dump ends
    // here.
    if (!m_session) return lines;
    for (const Request& request : requests()) {
        lines += "sent " + request.command + " " + protocol::buildQuery(withoutSecrets(request.params), " ") +
                 (request.fate.empty() ? "" : " (" + request.fate + ")") + "\n";
    }
    return lines;
}

void Driver::saveShot(const std::string& path) {
    // Made absolute so that a bare "a.png" also has a parent folder to create.
    const std::filesystem::path file = std::filesystem::absolute(path);
    engine::files::createFolder(file.parent_path().string());
    if (engine::winSize() != m_window)
        fail("cannot take a shot of a game laid out for another window: " + path);
    const bool saved = engine::Director::instance().screenshot().savePng(file.string());
    // Drawing can raise problems of its own, which are told before a failed write is.
    reportProblems();
    if (!saved) fail("cannot write " + path);
}

}  // namespace drive
