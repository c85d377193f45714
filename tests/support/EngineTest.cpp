/*
 * Runs each test on stepped time, a fixed seed and a temporary profile folder, and makes it fail
 * on engine errors that it left untaken. Input helpers pass touches to the director and call
 * step() between them, so that scenes see them in separate frames. Time moves only through step(),
 * which keeps the clock and the director together.
 */
#include "tests/support/EngineTest.h"

#include <cstdlib>
#include <filesystem>

#include "engine/base/Clock.h"
#include "engine/base/Console.h"
#include "engine/base/Random.h"
#include "engine/io/Files.h"

using namespace engine;

namespace {

constexpr std::int64_t kWallTimeAtStart = 1'780'000'000'000;
constexpr Size kDefaultWindow{960, 640};
constexpr float kDragStep = 6;

}  // namespace

void EngineTest::SetUp() {
    // mkdtemp() replaces the six X's in the string itself, so from then on m_profile holds the
    // real folder name.
    m_profile = std::filesystem::temp_directory_path() / "keltra-test-XXXXXX";
    ASSERT_TRUE(mkdtemp(m_profile.data()));
    files::setProfileFolder(m_profile);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    // The sound device is opened without a window too: no desktop bus, as for a headless window.
    setenv("DBUS_SESSION_BUS_ADDRESS", "disabled:", 1);
    Clock::useSteppedTime(kWallTimeAtStart);
    Random::seed(1);
    director().setWinSize(kDefaultWindow);
    console::redirect([this](console::Level level, const std::string& message) {
        if (level == console::Level::Error) m_errors += message + "\n";
    });
}

void EngineTest::TearDown() {
    // The scene goes first, while errors are still collected, so those logged during its
    // destruction count too. The redirection must end before the fixture does, because its
    // callback holds this.
    director().reset();
    console::redirect({});
    EXPECT_EQ(takeErrors(), "") << "The engine logged an error.";
    std::filesystem::remove_all(m_profile);
}

Window& EngineTest::window() {
    return Window::sharedHeadless(director().getWinSize());
}

Scene* EngineTest::runScene() {
    auto* scene = create<Scene>();
    director().replaceScene(scene);
    // An update of zero seconds makes the new scene the running one without moving the clock.
    director().update(0);
    return scene;
}

void EngineTest::step(float seconds) {
    // The last frame is shortened to what is left: 0.04 seconds give two full frames and one of
    // about 0.0067. The limit of 1e-5 keeps a rounding remainder from adding a tiny extra frame.
    for (double left = seconds; left > 1e-5; left -= kFrame) {
        const float frame = std::min(kFrame, static_cast<float>(left));
        Clock::advance(frame);
        director().update(frame);
    }
}

void EngineTest::tap(Vec2 point) {
    director().input().touchDown(point);
    step();
    director().input().touchUp(point);
    step();
}

void EngineTest::drag(Vec2 from, Vec2 to) {
    // A distance of 20 points gives 3 moves of about 6.7 points. At least one move is made, which
    // also avoids a division by zero when both points are the same.
    const int moves = std::max(1, static_cast<int>(from.distanceTo(to) / kDragStep));
    director().input().touchDown(from);
    for (int move = 1; move <= moves; ++move) {
        step();
        director().input().touchMove(lerp(from, to, static_cast<float>(move) / static_cast<float>(moves)));
    }
    director().input().touchUp(to);
    step();
}

Bitmap EngineTest::screenshot() {
    window();
    return director().screenshot();
}

Pixel EngineTest::pixelAt(const Bitmap& picture, Vec2 point) {
    // World y grows upwards while bitmap rows count from the top: in a picture 640 high, y = 0 is
    // row 639.
    return picture.at(static_cast<int>(point.x), picture.height() - 1 - static_cast<int>(point.y));
}

void EngineTest::saveShot(const std::string& name) {
    const std::filesystem::path path = files::fullPath("shots/" + name + ".png");
    files::createFolder(path.parent_path().string());
    screenshot().savePng(path.string());
}

std::string EngineTest::writeFile(const std::string& name, const std::string& contents) const {
    const std::string path = m_profile + "/" + name;
    files::writeAtomically(path, contents);
    return path;
}

std::string EngineTest::takeErrors() {
    return std::exchange(m_errors, {});
}

testing::AssertionResult looksLike(Pixel actual, Color3 expected, int tolerance) {
    // The channel that is furthest off decides, so small differences do not add up.
    const int difference = std::max(
        {std::abs(actual.r - expected.r), std::abs(actual.g - expected.g), std::abs(actual.b - expected.b)});
    if (difference <= tolerance) return testing::AssertionSuccess();
    return testing::AssertionFailure()
           << "the pixel is (" << +actual.r << ", " << +actual.g << ", " << +actual.b << ")";
}
