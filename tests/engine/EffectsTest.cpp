// Particles and grid effects, alone and in a scene with everything else that the engine draws.
#include <gmock/gmock.h>

#include "engine/action/Actions.h"
#include "engine/io/Files.h"
#include "engine/scene/ClippingNode.h"
#include "engine/scene/Label.h"
#include "engine/scene/ParticleRecipe.h"
#include "engine/scene/ParticleSystem.h"
#include "tests/support/EngineTest.h"

namespace engine {
namespace {

constexpr Color3 kSea{15, 76, 107};

// The block is placed by the centre of `box`, so the sprite's anchor must be its middle: a box
// {80, 80, 40, 40} puts it at (100, 100). With a null `parent` nothing in the tree holds the block
// yet, and the caller must hand it to an owner before the pool is drained.
Sprite* addBlock(Node* parent, Rect box, Color3 color) {
    // The picture has one pixel for each point of the box, which lets tests count pixels exactly;
    // a fraction in the size is cut off. It is white so that the tint alone decides the colour.
    const Bitmap white(static_cast<int>(box.size.width), static_cast<int>(box.size.height),
                       {255, 255, 255, 255});
    auto* block = create<Sprite>(create<SpriteFrame>(create<Texture>(white)));
    block->setColor(color);
    block->setPosition(box.centre());
    if (parent) parent->addChild(block);
    return block;
}

class EffectsTest : public EngineTest {
protected:
    // Up to 30 green squares of 20 points that live for a second and stand still, unless `extra` says
    // otherwise.
    ParticleSystem* addParticles(Node* parent, Vec2 position, std::map<std::string, float> extra = {}) {
        // `insert` leaves a key that is already there as it is, so what the caller gave in `extra`
        // wins over these defaults.
        extra.insert({{"maxParticles", 30},
                      {"duration", -1},
                      {"particleLifespan", 1},
                      {"startParticleSize", 20},
                      {"finishParticleSize", -1},
                      {"startColorGreen", 1},
                      {"finishColorGreen", 1},
                      {"startColorAlpha", 1},
                      {"finishColorAlpha", 1},
                      {"sourcePositionx", position.x},
                      {"sourcePositiony", position.y}});
        std::string plist = "<plist><dict><key>textureFileName</key><string>dot.png</string>";
        // The map is walked in the order of its keys, so equal values give the same text, byte for
        // byte.
        for (const auto& [key, value] : extra)
            plist += "<key>" + key + "</key><real>" + std::to_string(value) + "</real>";
        // Each call in a test writes to the same name. A call with other values therefore changes
        // the file under the emitters made before it.
        const std::string path = writeFile("dots.plist", plist + "</dict></plist>");
        // The plist names the picture without a folder, so it has to lie beside the plist.
        Bitmap(4, 4, {255, 255, 255, 255}).savePng(files::pathBeside("dot.png", path));

        auto* particles = create<ParticleSystem>(path);
        parent->addChild(particles);
        return particles;
    }

    // Counts exact matches only: a pixel that is blended at an edge does not count. The upper
    // edges are left out, so a box with whole-number edges gives width times height pixels at
    // most.
    static int countPixels(const Bitmap& picture, Rect box, Color3 color) {
        int count = 0;
        for (float y = box.minY(); y < box.maxY(); ++y) {
            for (float x = box.minX(); x < box.maxX(); ++x)
                count += pixelAt(picture, {x, y}) == Pixel{color.r, color.g, color.b, 255};
        }
        return count;
    }
};

TEST_F(EffectsTest, FreeParticlesStayInTheWorldAndRelativeOnesInTheParent) {
    Scene* scene = runScene();
    auto* ship = create<Node>();
    scene->addChild(ship);
    ParticleSystem* free = addParticles(ship, {100, 100});
    ParticleSystem* relative = addParticles(ship, {100, 200});
    // Set before the first step, so that no particle is emitted under the default type, which
    // `free` keeps.
    relative->setPositionType(ParticleSystem::PositionType::Relative);
    step(0.5f);
    // Both emitters have 15 or so particles out by now. Moving the ship by 100 may shift the
    // relative ones from x 100 to 200 but not the free ones, and moving the emitters themselves
    // may shift neither: a square dragged along would show at x 500.
    ship->setPositionX(100);
    free->setPositionX(400);
    relative->setPositionX(400);

    const Bitmap picture = screenshot();
    EXPECT_TRUE(looksLike(pixelAt(picture, {100, 100}), kGreen));
    EXPECT_TRUE(looksLike(pixelAt(picture, {200, 200}), kGreen));
    // Particles of one emitter stand on the same spot and cover one square of 20 by 20, so two
    // emitters make 800 pixels. The box reaches to x 600 to catch a stray one.
    EXPECT_EQ(countPixels(picture, {0, 0, 600, 300}, kGreen), 2 * 20 * 20);
}

TEST_F(EffectsTest, ABurstEmitsAllItsParticlesAndDiesOut) {
    ParticleSystem* burst = addParticles(runScene(), {}, {{"duration", 0.1f}});
    // Emission ended after 0.1 seconds, while even the oldest particle has half of its second
    // left.
    step(0.5f);
    EXPECT_FALSE(burst->isEmitting());
    EXPECT_NEAR(burst->particleCount(), 30, 1);
    // At 1.2 seconds the last particle, emitted at about 0.1, has outlived its lifespan of 1.
    step(0.7f);
    EXPECT_EQ(burst->particleCount(), 0);
}

TEST_F(EffectsTest, CirclingParticlesKeepTheirRadius) {
    addParticles(runScene(), {200, 200},
                 {{"emitterType", 1}, {"maxRadius", 100}, {"minRadius", 100}, {"rotatePerSecond", 180}});
    // The oldest particle has turned 0.6 * 180 = 108 degrees. Such an arc can reach the top or the
    // bottom of the circle but not both, so this also checks the sense of rotation. A black centre
    // shows that the radius has not shrunk.
    step(0.6f);
    const Bitmap picture = screenshot();
    EXPECT_TRUE(looksLike(pixelAt(picture, {200, 300}), kGreen));
    EXPECT_TRUE(looksLike(pixelAt(picture, {200, 200}), kBlack));
    EXPECT_TRUE(looksLike(pixelAt(picture, {200, 100}), kBlack));
}

// A screen makes many emitters of a few files, as the harbour a dozen at each opening.
TEST_F(EffectsTest, EmittersOfOneFileReadItOnceAndAgainOnceItHasChanged) {
    Scene* scene = runScene();
    // The count runs on across tests, so only its growth is compared.
    const int before = ParticleRecipe::filesRead();
    addParticles(scene, {100, 100});
    // The file is written again here with the same text, which must not cause a second reading.
    addParticles(scene, {100, 100})->setPositionX(300);
    EXPECT_EQ(ParticleRecipe::filesRead(), before + 1);

    // The same path now holds another duration, so a recipe kept under the path alone would give a
    // burst that goes on emitting.
    ParticleSystem* burst = addParticles(scene, {}, {{"duration", 0.1f}});
    EXPECT_EQ(ParticleRecipe::filesRead(), before + 2);
    step(0.5f);
    EXPECT_FALSE(burst->isEmitting());
    // The two older emitters keep the endless duration they were made with. The burst stands at
    // the origin and reaches only to 10, outside the counted box.
    EXPECT_EQ(countPixels(screenshot(), {50, 50, 350, 100}, kGreen), 2 * 20 * 20);
}

TEST_F(EffectsTest, AnUnusableParticleFileIsReportedAndEmitsNothing) {
    Scene* scene = runScene();
    // The second file is well-formed but its dictionary is empty, so it fails for its content and
    // not for its syntax.
    for (const std::string& path :
         {std::string("datas/none.plist"), writeFile("other.plist", "<plist><dict/></plist>")}) {
        auto* particles = create<ParticleSystem>(path);
        EXPECT_THAT(takeErrors(), testing::HasSubstr(path));
        // A system that failed to load is still a node, and has to bear being added, stepped and
        // drawn.
        scene->addChild(particles);
        step(0.5f);
        screenshot();
        EXPECT_EQ(particles->particleCount(), 0);
    }
}

TEST_F(EffectsTest, ShuffledTilesGatherIntoThePicture) {
    const Rect box{0, 0, 480, 320};
    Sprite* panel = addBlock(runScene(), box, kRed);
    const Bitmap whole = screenshot();

    // Reversed, the action starts with the tiles scattered and ends with them in place. The
    // picture below is taken without a step, so the scattering must show as soon as the action is
    // started.
    panel->runAction(act::shuffleTiles(0.5f, 16, 8, 25)->reverse());
    const Bitmap scattered = screenshot();
    EXPECT_LT(countPixels(scattered, box, kRed), 480 * 320 / 2);
    // Over the whole window no red pixel is missing: the tiles neither overlap nor leave the
    // screen.
    EXPECT_EQ(countPixels(scattered, {{}, winSize()}, kRed), 480 * 320);

    step(0.6f);
    // After 0.6 of 0.5 seconds the picture must equal the first one exactly, and the grid must be
    // gone from the node.
    EXPECT_TRUE(screenshot() == whole);
    EXPECT_EQ(panel->getGrid(), nullptr);
}

TEST_F(EffectsTest, AHarbourSceneShowsEveryKindOfNodeAndFadesToTheNext) {
    Scene* harbour = runScene();
    harbour->addChild(create<ColorLayer>(withAlpha(kSea, 255)), -1);

    Sprite* ship = addBlock(harbour, {80, 80, 40, 40}, kRed);
    ship->runAction(act::moveBy(1, {200, 0}));

    auto* title = create<Label>("Keltra \u7EA7", kDefaultFont, 48);
    title->setColor(kYellow);
    // The position lies between pixels on purpose. The title is later counted by pure yellow,
    // which a smeared text would lose.
    title->setPosition(480.3f, 560.5f);
    harbour->addChild(title);

    // The stencil spans x 600 to 650 and y 100 to 150, the content x 620 to 820 and y 50 to 250.
    // Only their overlap of 30 by 50 may turn up white, and the stencil itself must not be drawn.
    auto* porthole = create<ClippingNode>(addBlock(nullptr, {600, 100, 50, 50}, kWhite));
    addBlock(porthole, {620, 50, 200, 200}, kWhite);
    harbour->addChild(porthole);

    ParticleSystem* spray = addParticles(harbour, {100, 300}, {{"angle", 90}, {"speed", 200}});

    const Rect flagBox{400, 300, 100, 60};
    Sprite* flag = addBlock(harbour, flagBox, kWhite);
    flag->runAction(act::shake(0.75f, 30));

    // Halfway through: the ship has gone 100 of its 200 points, the shake has a quarter of a
    // second left, and the foremost spray is at y 300 + 200 * 0.5 = 400. With its half size of 10
    // it covers 385 but not 430.
    step(0.5f);
    Bitmap picture = screenshot();
    saveShot("engine/harbour");
    EXPECT_NEAR(ship->getPositionX(), 200, 0.01);
    EXPECT_EQ(countPixels(picture, {180, 80, 40, 40}, kRed), 40 * 40);
    EXPECT_TRUE(looksLike(pixelAt(picture, {100, 100}), kSea));
    EXPECT_GT(countPixels(picture, title->boundingBox(), kYellow), 1000);
    EXPECT_GT(countPixels(picture, title->boundingBox(), kSea), 5000);
    EXPECT_EQ(countPixels(picture, {550, 0, 300, 280}, kWhite), 30 * 50);
    EXPECT_NEAR(spray->particleCount(), 15, 1);
    EXPECT_TRUE(looksLike(pixelAt(picture, {100, 385}), kGreen));
    EXPECT_TRUE(looksLike(pixelAt(picture, {100, 430}), kSea));
    // Shaken, the flag must have lost some of its 6000 white pixels in its box, but still be
    // mostly near its place.
    EXPECT_THAT(countPixels(picture, flagBox, kWhite),
                testing::AllOf(testing::Gt(1500), testing::Lt(100 * 60)));

    // One second in all: the shake ended at 0.75 and the move ends now, leaving the ship centred
    // at x 300, where the fade is measured below.
    step(0.5f);
    EXPECT_EQ(countPixels(screenshot(), flagBox, kWhite), 100 * 60);
    EXPECT_EQ(flag->getGrid(), nullptr) << "the shake has ended";
    EXPECT_EQ(ship->runningActionCount(), 0);

    // Watches the old scene without keeping it alive, or it could not turn false at the end.
    const Watch<Scene> watched(harbour);
    auto* next = create<Scene>();
    next->addChild(create<ColorLayer>(withAlpha(kWhite, 255)));
    director().replaceScene(next, Transition::crossFade(1));
    step(0.5f);
    // Half of red (255, 0, 0) and half of white give (255, 128, 128); the tolerance allows for the
    // exact frame.
    EXPECT_TRUE(looksLike(pixelAt(screenshot(), {300, 100}), {255, 128, 128}, 8));
    step(0.6f);
    EXPECT_TRUE(looksLike(pixelAt(screenshot(), {300, 100}), kWhite));
    EXPECT_FALSE(watched);
}

}  // namespace
}  // namespace engine
