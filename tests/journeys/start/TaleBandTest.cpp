// The dark band behind a page of the opening story darkens the picture under its words and fades out
// towards its ends, so that no hard edge runs down the picture.
#include "Classes/gui/Screen.h"
#include "Classes/gui/scene/Tale/TalePages.h"
#include "engine/io/Bitmap.h"
#include "engine/scene/Director.h"
#include "tests/journeys/Journey.h"

namespace {

using TaleBandJourney = Journey;

int brightness(const engine::Bitmap& shot, engine::Vec2 point) {
    const engine::Pixel& pixel = shot.at(static_cast<int>(point.x), static_cast<int>(point.y));
    return pixel.r + pixel.g + pixel.b;
}

// At its middle the band takes away at least this share of the picture's light, and at its ends at most
// the other.
constexpr float kMiddleShade = 0.3f;
constexpr float kEndShade = 0.1f;

TEST_F(TaleBandJourney, TheBandOfTheLastWordsShadesItsMiddleAndFadesAtItsEnds) {
    skipLoading();
    desktop().pushRoot(engine::create<Tale4Scene>());
    wait(5);
    shot("page-4");
    auto& band = dynamic_cast<engine::Node&>(*expect(picture("all_jindukuang.png")).node);
    const engine::Rect box = band.worldBox();
    // Low on the band, in the sea, below the words and beside the hint.
    const float y = box.minY() + 0.1f * box.size.height;
    const engine::Vec2 points[] = {{box.minX() + 1, y}, {box.centre().x, y}, {box.maxX() - 2, y}};

    const engine::Bitmap shaded = engine::Director::instance().screenshot();
    band.setVisible(false);
    const engine::Bitmap bare = engine::Director::instance().screenshot();
    const auto shade = [&](engine::Vec2 point) {
        return 1 -
               static_cast<float>(brightness(shaded, point)) / static_cast<float>(brightness(bare, point));
    };
    EXPECT_GE(shade(points[1]), kMiddleShade);
    EXPECT_LE(shade(points[0]), kEndShade);
    EXPECT_LE(shade(points[2]), kEndShade);
}

}  // namespace
