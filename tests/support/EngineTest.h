// A fixture with a headless window, stepped time, a seed and a scratch profile.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/app/Window.h"
#include "engine/io/Bitmap.h"
#include "engine/scene/Director.h"

// The test fails by itself on an error in the engine's log that it has not taken with takeErrors().
class EngineTest : public testing::Test {
protected:
    static constexpr float kFrame = 1.0f / 60;

    void SetUp() override;
    void TearDown() override;

    // Opens the window, which is needed only for drawing, at the director's size.
    static engine::Window& window();
    static engine::Director& director() { return engine::Director::instance(); }

    // A new scene, already running.
    static engine::Scene* runScene();
    // Advances the clock and the director frame by frame, without drawing.
    static void step(float seconds = kFrame);

    static void tap(engine::Vec2 point);
    // Presses, moves in steps of a few points with a frame after each, and releases.
    static void drag(engine::Vec2 from, engine::Vec2 to);

    static engine::Bitmap screenshot();
    // The pixel of a screenshot at a point in world coordinates.
    static engine::Pixel pixelAt(const engine::Bitmap& picture, engine::Vec2 point);
    // Saves a screenshot as shots/<name>.png in the build folder.
    static void saveShot(const std::string& name);

    // Writes a file into the scratch profile and returns its full path.
    std::string writeFile(const std::string& name, const std::string& contents) const;
    // The errors logged since the last call, one a line.
    std::string takeErrors();

private:
    std::string m_profile;
    std::string m_errors;
};

// Whether two pixels differ by no more than rounding; alpha is not compared.
testing::AssertionResult looksLike(engine::Pixel actual, engine::Color3 expected, int tolerance = 2);
