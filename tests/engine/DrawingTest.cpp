/*
 * Places small pictures in a scene, renders it and compares single pixels of the screenshot, with
 * points measured from the bottom-left corner. Most pictures have four differently coloured
 * quarters, so a flip, a turn or a wrong crop shows up as a wrong colour. Where pixels cannot
 * tell, the tests read counters instead: draw calls, sheets parsed, live textures and calls of a
 * picture's maker. The caches and the renderer are shared by all tests, so counts are compared
 * with a value taken beforehand and changed limits are put back.
 */
#include <gmock/gmock.h>

#include <array>

#include "engine/render/Renderer.h"
#include "engine/render/Shader.h"
#include "engine/scene/ClippingNode.h"
#include "engine/scene/DrawNode.h"
#include "engine/scene/Grid.h"
#include "engine/scene/NinePieceSprite.h"
#include "engine/scene/ProgressNode.h"
#include "tests/support/EngineTest.h"

namespace engine {
namespace {

constexpr Color3 kBlue{0, 0, 255};

// Red and green above, blue and yellow below.
Bitmap quarters(int side) {
    // Each copy covers part of the one before, so the order matters: yellow everywhere, green over
    // the upper half, blue over the left half, and last red over the upper left, where both had
    // painted. Bitmap rows count from the top.
    Bitmap bitmap(side, side, {255, 255, 0, 255});
    bitmap.copy(Bitmap(side, side / 2, {0, 255, 0, 255}), 0, 0);
    bitmap.copy(Bitmap(side / 2, side, {0, 0, 255, 255}), 0, 0);
    bitmap.copy(Bitmap(side / 2, side / 2, {255, 0, 0, 255}), 0, 0);
    return bitmap;
}

class Drawing : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        m_scene = runScene();
    }

    // Adds a node with its bottom-left corner at a point.
    template <class T>
    T* place(T* node, Vec2 corner = {}, Node* parent = nullptr) {
        // With the anchor at zero the position is the corner itself, so a test can read its sample
        // points straight off the coordinates.
        node->setAnchorPoint({});
        node->setPosition(corner);
        (parent ? parent : m_scene)->addChild(node);
        // The node comes back in its own type, so that setters can be chained to the call.
        return node;
    }
    // Each call makes a new texture, even for the same side. The tests that count draw calls rely
    // on this: sprites share a picture only if they are given the same frame.
    static SpriteFrame* quartersFrame(int side) { return create<SpriteFrame>(make<Texture>(quarters(side))); }

    static void expectPixels(std::initializer_list<std::pair<Vec2, Color3>> expected) {
        // One screenshot serves all the points, so a call of expectPixels costs exactly one frame
        // in the counts of draw calls.
        const Bitmap picture = screenshot();
        for (const auto& [point, color] : expected) {
            EXPECT_TRUE(looksLike(pixelAt(picture, point), color)) << "at " << point.x << ", " << point.y;
        }
    }

    Scene* m_scene = nullptr;
};

// The flip puts the green quarter at the upper left, where the tint leaves it green and opacity
// 128 halves it over black; the red quarter times green is black. The child at 100 keeps its
// place, colours and full opacity. The crop {20, 0, 20, 20} counts from the top, so it shows the
// green quarter, and the sprite shrinks to 20 points, which leaves x 225 empty.
TEST_F(Drawing, SpritesFlipTintAndCropWithoutTouchingTheirChildren) {
    auto* sprite = place(create<Sprite>(quartersFrame(40)));
    place(create<Sprite>(quartersFrame(40)), {100, 0}, sprite);
    place(create<Sprite>(quartersFrame(40)), {200, 0})->setTextureRect({20, 0, 20, 20});
    sprite->setFlipX(true);
    sprite->setColor(kGreen);
    sprite->setOpacity(128);
    expectPixels({{{5, 35}, {0, 128, 0}},
                  {{35, 35}, kBlack},
                  {{105, 35}, kRed},
                  {{205, 5}, kGreen},
                  {{225, 5}, kBlack}});
}

// The white layer is a child with z -1, so it is drawn before its own parent: black at opacity 100
// over it leaves 255 - 100 = 155. At x 75 the layer reaches beyond the veil and is pure white, so
// it has not taken on the parent's opacity.
TEST_F(Drawing, ASpriteWithoutTextureIsBlackAtItsOpacityAndNegativeZLiesBehind) {
    auto* veil = place(create<Sprite>());
    veil->setTextureRect({0, 0, 50, 50});
    veil->setOpacity(100);
    veil->addChild(create<ColorLayer>(withAlpha(kWhite, 255)), -1);
    place(create<Sprite>(), {100, 0})->setTextureRect({0, 0, 50, 50});
    expectPixels({{{5, 5}, {155, 155, 155}}, {{75, 5}, kWhite}, {{105, 5}, kBlack}});
}

TEST_F(Drawing, SheetsGiveTrimmedAndRotatedFramesAlsoAfterTheContextWasLost) {
    // writeFile is called with no content just to get a path, which savePng then fills.
    quarters(40).savePng(writeFile("sheet.png", ""));
    ASSERT_TRUE(SpriteFrameCache::instance().addSheet(writeFile("sheet.plist", R"(<plist><dict>
        <key>frames</key><dict><key>turned.png</key><dict>
            <key>frame</key><string>{{0,0},{40,20}}</string> <key>rotated</key><true/>
            <key>offset</key><string>{10,-10}</string> <key>sourceSize</key><string>{60,40}</string>
        </dict></dict></dict></plist>)")));
    // The node has the size before trimming. The 40x20 part is centred at (30, 20) + (10, -10) =
    // (40, 10), so it covers x 20 to 60 and y 0 to 20. In the sheet it lies turned, as a strip 20
    // wide and 40 high, red above blue; turned back, red is on the left.
    EXPECT_EQ(place(create<Sprite>(SpriteFrameCache::instance().find("turned.png")))->getContentSize(),
              Size(60, 40));
    place(create<Sprite>(quartersFrame(40)), {100, 0});

    // The second round draws the same nodes in a new context, so both the picture from a file and
    // the one from a bitmap have to be uploaded again.
    for (int context = 0; context < 2; ++context) {
        expectPixels({{{25, 10}, kRed},
                      {{55, 10}, kBlue},
                      {{15, 10}, kBlack},
                      {{25, 25}, kBlack},
                      {{135, 5}, kYellow}});
        window().recreateContext();
    }
}

// A screen that frees its sheets as it closes adds them again at each opening, as the voyage's.
TEST_F(Drawing, ASheetAddedAgainIsNotParsedAgainUnlessItsFileChanged) {
    quarters(40).savePng(writeFile("sheet.png", ""));
    const auto sheetOf = [](int width) {
        return R"(<plist><dict><key>frames</key><dict><key>part.png</key><dict><key>frame</key><string>{{0,0},{)" +
               std::to_string(width) +
               R"(,20}}</string><key>words</key><string>{{2,4},{10,6}}</string></dict></dict></dict></plist>)";
    };
    SpriteFrameCache& cache = SpriteFrameCache::instance();
    const std::string path = writeFile("sheet.plist", sheetOf(30));
    // The counter runs on across tests, so only its growth is compared.
    const int before = SpriteFrameCache::pagesRead();
    // The second round adds the sheet after it was removed and must manage without parsing; the
    // third finds a changed file. Widths 30 and 20 give files of equal length, so a comparison of
    // lengths alone would miss the change.
    for (const auto& [width, parsed] : {std::pair{30, 1}, {30, 1}, {20, 2}}) {
        if (width != 30) writeFile("sheet.plist", sheetOf(width));
        ASSERT_TRUE(cache.addSheet(path));
        ASSERT_TRUE(cache.find("part.png"));
        EXPECT_EQ(cache.find("part.png")->getRect(), Rect(0, 0, width, 20));
        // What a frame knows besides its place comes back with it: its name, and its words (from its foot).
        EXPECT_EQ(cache.find("part.png")->getName(), "part.png");
        // The sheet measures the words from the top, the frame from its foot: 20 - 4 - 6 = 10.
        EXPECT_EQ(cache.find("part.png")->getWords(), Rect(2, 10, 10, 6));
        EXPECT_EQ(SpriteFrameCache::pagesRead() - before, parsed);
        cache.removeSheet(path);
        // Removal hides the frames from find at once, even though what was parsed can be used
        // again.
        EXPECT_FALSE(cache.find("part.png"));
    }
}

// Three kinds of bad input: a sheet whose root is an array instead of a dict, a PNG that breaks
// off within its signature, and a shader that does not compile. Each has to leave a message that
// names it, and the program goes on. The sprite with the broken shader is left out of the picture;
// drawn normally, it would be blue at (5, 5).
TEST_F(Drawing, BadImagesSheetsAndShadersAreReportedAndSkipped) {
    const std::string noSheet = writeFile("list.plist", "<plist><array/></plist>");
    EXPECT_FALSE(SpriteFrameCache::instance().addSheet(noSheet));
    EXPECT_THAT(takeErrors(), testing::HasSubstr("list.plist"));
    EXPECT_FALSE(create<Sprite>()->setImageFile(writeFile("cut.png", "\x89PNG\r\n")));
    EXPECT_THAT(takeErrors(), testing::HasSubstr("cut.png"));

    place(create<Sprite>(quartersFrame(40)))
        ->setShader(create<Shader>(Shader::kStandardVertexSource, "nonsense"));
    expectPixels({{{5, 5}, kBlack}});
    EXPECT_THAT(takeErrors(), testing::HasSubstr("shader"));
}

// The fifty sprites share one frame, and naming the standard shader explicitly must not split them
// up. The last sprite has a texture of its own, which makes the second call.
TEST_F(Drawing, ConsecutiveSpritesOfOneTextureTakeOneCall) {
    SpriteFrame* frame = quartersFrame(8);
    for (int i = 0; i < 50; ++i)
        place(create<Sprite>(frame), {i * 10, 0})->setShader(ShaderCache::instance().standard());
    place(create<Sprite>(quartersFrame(8)));
    const long before = Renderer::instance().drawCallCount();
    screenshot();
    EXPECT_EQ(Renderer::instance().drawCallCount() - before, 2);
}

// Two pictures take turns along a row, A B A B..., and one more B beyond it, with an A over that B: the row
// and the B beyond take a call for each picture, and the covering A a third, since it must come after the B.
TEST_F(Drawing, QuadsOfOnePictureShareACallUnlessSomethingBetweenLiesUnderThem) {
    SpriteFrame* a = quartersFrame(8);
    SpriteFrame* b = create<SpriteFrame>(make<Texture>(Bitmap(8, 8, {255, 255, 255, 255})));
    // Squares of 8 points stand 10 apart, so nothing in the row overlaps and the quads may be
    // regrouped by picture without changing the result.
    for (int i = 0; i < 10; ++i) place(create<Sprite>(i % 2 ? b : a), {i * 10, 0});
    place(create<Sprite>(b), {110, 10});
    place(create<Sprite>(a), {112, 12});
    const long before = Renderer::instance().drawCallCount();
    // The point (111, 11) lies on B alone, (113, 13) where A covers it; blue there proves that A
    // was not moved forward into the row's call.
    expectPixels({{{2, 2}, kBlue}, {{12, 2}, kWhite}, {{111, 11}, kWhite}, {{113, 13}, kBlue}});
    EXPECT_EQ(Renderer::instance().drawCallCount() - before, 3);
}

// Four full batches of two pictures taking turns, each on a spot of its own, then one quad of each picture:
// more quads than one upload to the card holds, so the last two are drawn from a second one.
TEST_F(Drawing, EachBatchIsDrawnFromItsOwnStretchOfTheUploadsAlsoBeyondTheFirst) {
    // Has to equal the number of quads in a full batch. With fewer, the quads on the third spot
    // would still fit into the first one's batch, as they overlap nothing in between, and the
    // total of six calls would no longer hold.
    constexpr int kBatchQuads = 4096;
    SpriteFrame* a = quartersFrame(8);
    SpriteFrame* b = create<SpriteFrame>(make<Texture>(Bitmap(8, 8, {255, 255, 255, 255})));
    SpriteFrame* const frames[] = {a, b, a, b, a, b};
    for (int spot = 0; spot < 6; ++spot) {
        // That makes 4 * 4096 + 2 = 16386 quads. Those on one spot are identical, so a single
        // pixel shows whether the batch took its own vertices.
        const int quads = spot < 4 ? kBatchQuads : 1;
        for (int i = 0; i < quads; ++i) place(create<Sprite>(frames[spot]), {spot * 10.0f, 0});
    }
    const long before = Renderer::instance().drawCallCount();
    // A batch drawn from another's stretch would leave its own spot empty or in the wrong colour;
    // the point at 62 checks that nothing is drawn past the last spot.
    expectPixels({{{2, 2}, kBlue},
                  {{12, 2}, kWhite},
                  {{22, 2}, kBlue},
                  {{32, 2}, kWhite},
                  {{42, 2}, kBlue},
                  {{52, 2}, kWhite},
                  {{62, 2}, kBlack}});
    EXPECT_EQ(Renderer::instance().drawCallCount() - before, 6);
}

TEST_F(Drawing, PicturesLetGoAreKeptMostRecentlyDrawnFirstWithinTheSpareBytes) {
    std::vector<std::string> paths;
    for (const char* name : {"old.png", "newer.png", "newest.png", "never.png"}) {
        paths.push_back(writeFile(name, ""));
        quarters(4).savePng(paths.back());
    }
    // Called for its effect alone: glName needs a graphics context, and nothing has been drawn
    // yet.
    window();
    TextureCache& cache = TextureCache::instance();
    // Asking for the GL name counts as drawing, so these three get rising draw stamps, while the
    // fourth picture is only added and stays at zero.
    for (int i = 0; i < 3; ++i) cache.addImage(paths[i])->glName();
    cache.addImage(paths[3]);
    const int before = Texture::liveCount();

    // Room for two of four pictures of equal size. Looking up the oldest one here does not make it
    // recent: only drawing does, and it is still among the two that go.
    cache.setSpareBytes(2 * cache.addImage(paths[0])->byteSize());
    cache.removeUnused();
    // The cache outlives the test, and the small limit would otherwise apply to the tests after
    // it.
    cache.setSpareBytes(TextureCache::kDefaultSpareBytes);
    EXPECT_EQ(Texture::liveCount(), before - 2);
    // A stamp of zero shows that this is a new texture read from the file; the other two kept
    // their stamps, so they are the textures from before.
    EXPECT_EQ(cache.addImage(paths[0])->lastDrawn(), 0u);
    EXPECT_GT(cache.addImage(paths[1])->lastDrawn(), 0u);
    EXPECT_GT(cache.addImage(paths[2])->lastDrawn(), cache.addImage(paths[1])->lastDrawn());
}

// What a closed form showed a moment ago counts against the spare bytes as much as what it showed long ago.
TEST_F(Drawing, HeldPicturesThatTheLatestFrameDidNotDrawLeaveTheCardBeyondTheSpareBytesAndComeBackWhenDrawn) {
    TextureCache& cache = TextureCache::instance();
    std::vector<Ptr<Texture>> held;  // as the frames of their sheets hold them
    for (const char* name : {"old.png", "recent.png", "shown.png"}) {
        const std::string path = writeFile(name, "");
        quarters(40).savePng(path);
        held.emplace_back(cache.addImage(path));
    }
    const Ptr<Texture> old = held[0], recent = held[1], shown = held[2];
    window();
    place(create<Sprite>(create<SpriteFrame>(shown.get())));
    // The order of these two calls decides which one counts as older.
    old->glName();
    recent->glName();
    // Marks the start of the frame: a texture drawn after this count is in use, and one whose last
    // draw came before it is idle.
    const std::uint64_t drawsBeforeFrame = Texture::drawsSoFar();
    screenshot();

    // The idle pictures together need twice this room, so the one drawn longest ago goes. The
    // shown picture was drawn after the mark and stays on the card.
    cache.setSpareBytes(recent->byteSize());
    cache.releaseIdle(drawsBeforeFrame);
    cache.setSpareBytes(TextureCache::kDefaultSpareBytes);
    // Only the copy on the card is gone. The texture object is still held, and drawing it below
    // loads the pixels again from its file.
    EXPECT_FALSE(old->isUploaded());
    EXPECT_TRUE(recent->isUploaded());
    EXPECT_TRUE(shown->isUploaded());
    place(create<Sprite>(create<SpriteFrame>(old.get())), {100, 0});
    expectPixels({{{105, 35}, kRed}, {{135, 5}, kYellow}});

    const Ptr<Texture> ofBitmap = make<Texture>(quarters(4));
    ofBitmap->glName();
    // A texture made from a bitmap has no file or maker to go back to, so release has to leave it
    // uploaded.
    ofBitmap->release();
    EXPECT_TRUE(ofBitmap->isUploaded()) << "nothing could make its pixels again";
}

// A maker whose size is known ahead is called only once its picture is drawn.
TEST_F(Drawing, MadePicturesAreSharedByKeyAndMadeAgainAfterTheContextWasLost) {
    TextureCache& cache = TextureCache::instance();
    // Declared outside the loop because the makers refer to it for longer than one round: the
    // first round's sprite stays in the scene, and its picture is made again while the second
    // round draws.
    std::array<int, 2> made{};
    for (const bool sizeKnown : {false, true}) {
        SCOPED_TRACE(sizeKnown ? "of a size known ahead" : "made at once");
        int& count = made[sizeKnown];
        const auto make = [&count] {
            ++count;
            return quarters(40);
        };
        const std::string key = sizeKnown ? "quarters of 40" : "quarters";
        const auto add = [&] {
            return sizeKnown ? cache.addMade(key, 40, 40, make) : cache.addMade(key, make);
        };
        Texture* texture = add();
        // The same key gives the same texture, and the second add does not call the maker again.
        EXPECT_EQ(add(), texture);
        EXPECT_EQ(count, sizeKnown ? 0 : 1);
        EXPECT_EQ(texture->hasPixels(), !sizeKnown);

        const float left = sizeKnown ? 100 : 0;
        place(create<Sprite>(create<SpriteFrame>(texture)), {left, 0});
        for (int context = 0; context < 2; ++context) {
            expectPixels({{{left + 5, 35}, kRed}, {{left + 35, 5}, kYellow}});
            window().recreateContext();
        }
        // Made at once, the picture is made by add and again after the context is lost; with a
        // known size, by the first draw and again after the loss. Losing the context a second time
        // adds nothing until something is drawn.
        EXPECT_EQ(count, 2);
    }
    // A maker that returns an empty bitmap, or a known size with a zero side, gives no texture at
    // all.
    EXPECT_EQ(cache.addMade("nothing", [] { return Bitmap(); }), nullptr);
    EXPECT_EQ(cache.addMade("no pixels", 0, 40, [] { return quarters(40); }), nullptr);
}

// A JPEG of 6x3 solid pixels, as the baker writes backgrounds.
const std::string kJpeg(
    "\xff\xd8\xff\xe0\x00\x10\x4a\x46\x49\x46\x00\x01\x01\x00\x00\x01\x00\x01\x00\x00\xff\xdb\x00\x43"
    "\x00\x0d\x09\x0a\x0b\x0a\x08\x0d\x0b\x0a\x0b\x0e\x0e\x0d\x0f\x13\x20\x15\x13\x12\x12\x13\x27\x1c"
    "\x1e\x17\x20\x2e\x29\x31\x30\x2e\x29\x2d\x2c\x33\x3a\x4a\x3e\x33\x36\x46\x37\x2c\x2d\x40\x57\x41"
    "\x46\x4c\x4e\x52\x53\x52\x32\x3e\x5a\x61\x5a\x50\x60\x4a\x51\x52\x4f\xff\xdb\x00\x43\x01\x0e\x0e"
    "\x0e\x13\x11\x13\x26\x15\x15\x26\x4f\x35\x2d\x35\x4f\x4f\x4f\x4f\x4f\x4f\x4f\x4f\x4f\x4f\x4f\x4f"
    "\x4f\x4f\x4f\x4f\x4f\x4f\x4f\x4f\x4f\x4f\x4f\x4f\x4f\x4f\x4f\x4f\x4f\x4f\x4f\x4f\x4f\x4f\x4f\x4f"
    "\x4f\x4f\x4f\x4f\x4f\x4f\x4f\x4f\x4f\x4f\x4f\x4f\x4f\x4f\xff\xc0\x00\x11\x08\x00\x03\x00\x06\x03"
    "\x01\x11\x00\x02\x11\x01\x03\x11\x01\xff\xc4\x00\x14\x00\x01\x00\x00\x00\x00\x00\x00\x00\x00\x00"
    "\x00\x00\x00\x00\x00\x00\x04\xff\xc4\x00\x14\x10\x01\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00"
    "\x00\x00\x00\x00\x00\xff\xc4\x00\x15\x01\x01\x01\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00"
    "\x00\x00\x05\x06\xff\xc4\x00\x14\x11\x01\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00"
    "\x00\x00\xff\xda\x00\x0c\x03\x01\x00\x02\x11\x03\x11\x00\x3f\x00\x28\xa5\x5b\xff\xd9",
    285);

// A screen may hold pictures that it never shows, as the harbour the background of its other mode, so a file
// is read only for its size until it is first drawn, and keeps no copy of its pixels once they are on the
// card.
TEST_F(Drawing, PictureFilesAreDecodedAtTheirFirstDrawAndNotKeptBesideTheCard) {
    const std::string png = writeFile("picture.png", "");
    quarters(40).savePng(png);
    // The JPEG contains zero bytes, which is why its string is built with an explicit length;
    // without it the file would end at the first of them.
    const std::string jpeg = writeFile("picture.jpg", kJpeg);
    window();
    for (const auto& [path, size] : {std::pair{png, Size(40, 40)}, {jpeg, Size(6, 3)}}) {
        SCOPED_TRACE(path);
        Texture* texture = TextureCache::instance().addImage(path);
        ASSERT_TRUE(texture);
        // The size is known before any pixel has been decoded.
        EXPECT_EQ(texture->getSize(), size);
        EXPECT_FALSE(texture->hasPixels());
        // Stands in for the first draw: it decodes the file and uploads the result.
        texture->glName();
        EXPECT_TRUE(texture->isUploaded());
        // Whether a picture is opaque is known from its decoded pixels: the PNG has alpha 255
        // throughout, and a JPEG has no alpha.
        EXPECT_TRUE(texture->isOpaque()) << "decoded from the file";
        EXPECT_FALSE(texture->keepsPixelsInMemory());
    }
}

TEST_F(Drawing, StencilAndScissorClipsNest) {
    struct Window : Node {
        void visit() override {
            // The scope has to last for the whole visit so that it covers the children too; the
            // clip ends when it is destroyed.
            const ScissorScope scissor(worldBox());
            Node::visit();
        }
    };
    const auto squareClip = [](float side, bool inverted) {
        auto* stencil = create<DrawNode>();
        stencil->addPolygon(std::vector<Vec2>{{0, 0}, {side, 0}, {side, side}, {0, side}},
                            withAlpha(kWhite, 255));
        auto* clip = create<ClippingNode>(stencil);
        clip->setInverted(inverted);
        return clip;
    };
    auto* strip = place(create<Window>());
    strip->setContentSize({500, 80});
    // The outer clip keeps a square of 100, the inverted inner one cuts a square of 50 out of it,
    // and the strip ends both at height 80. So red is left at (75, 25), but not at (25, 25) in the
    // hole, at (125, 25) outside the square, or at (75, 90) above the strip.
    auto* ring = place(squareClip(50, true), {}, place(squareClip(100, false), {}, strip));
    ring->addChild(create<ColorLayer>(withAlpha(kRed, 255)));
    // Drawn after the clipped nodes and outside all of their areas, so it is visible only if
    // stencil and scissor were both reset.
    place(create<ColorLayer>(withAlpha(kBlue, 255), Size{10, 10}), {200, 200});
    expectPixels(
        {{{25, 25}, kBlack}, {{75, 25}, kRed}, {{125, 25}, kBlack}, {{75, 90}, kBlack}, {{205, 205}, kBlue}});
}

TEST_F(Drawing, ProgressNinePieceAndGradientNodes) {
    auto* reveal = place(create<ProgressNode>(create<Sprite>(quartersFrame(40))));
    // The bar grows from its top edge and in height only, so 25 percent of 40 points shows y 30 to
    // 40.
    reveal->setMidpoint({0, 1});
    reveal->setBarChangeRate({0, 1});
    reveal->setPercentage(25);

    // A red frame 10 wide around a green middle. Stretched to 200x100, the border must stay 10
    // wide: 108 - 100 = 8 is still red, 125 - 100 = 25 is green, and (192, 92) within the node
    // lies in the red corner.
    Bitmap framed(30, 30, {255, 0, 0, 255});
    framed.copy(Bitmap(10, 10, {0, 255, 0, 255}), 10, 10);
    place(create<NinePieceSprite>(create<SpriteFrame>(make<Texture>(framed))), {100, 0})
        ->setContentSize({200, 100});

    // The vector gives only the direction: despite its length of 0.3 the gradient spans the full
    // 500 points, and at 250 the red has half its opacity.
    place(create<GradientLayer>(withAlpha(kRed, 255), withAlpha(kRed, 0), Vec2{0.3f, 0}), {0, 300})
        ->setContentSize({500, 50});
    expectPixels({{{35, 35}, kGreen},
                  {{35, 25}, kBlack},
                  {{108, 50}, kRed},
                  {{125, 50}, kGreen},
                  {{292, 92}, kRed},
                  {{0, 320}, kRed},
                  {{250, 320}, {127, 0, 0}}});
}

TEST_F(Drawing, AGridMovesTilesOfWhatItsNodeDraws) {
    auto* sprite = place(create<Sprite>(quartersFrame(40)));
    sprite->setGrid(create<Grid>(48, 32));
    // Moves the first column's second tile from the bottom by 100 to the right. The sprite's upper
    // part appears there and leaves its old place empty, while the blue below belongs to another
    // tile and stays.
    sprite->getGrid()->setTileOffset(0, 1, {100, 0});
    expectPixels({{{5, 35}, kBlack}, {{105, 35}, kRed}, {{5, 5}, kBlue}});
}

TEST_F(Drawing, TransitionsBlendTheScenesUnderTheOverlay) {
    const auto sceneOf = [](Color3 color) {
        auto* scene = create<Scene>();
        scene->addChild(create<ColorLayer>(withAlpha(color, 255)));
        return scene;
    };
    m_scene->addChild(create<ColorLayer>(withAlpha(kRed, 255)));
    director().setOverlay(create<ColorLayer>(withAlpha(kYellow, 255), Size{10, 10}));

    director().replaceScene(sceneOf(kBlue), Transition::crossFade(1));
    // The extra kFrame does not count towards the blend: after 0.25 of the second it is a quarter
    // blue, 255 * 0.75 = 191 red and 64 blue. The overlay is drawn on top and is not blended.
    step(kFrame + 0.25f);
    expectPixels({{{50, 50}, {191, 0, 64}}, {{5, 5}, kYellow}});

    // Starts while the cross fade is still running, and the blue scene is the one that fades out,
    // with no red left in it. A fade goes through black: at 0.25 blue is half gone, at 0.75 green
    // has half arrived.
    director().replaceScene(sceneOf(kGreen), Transition::fade(1));
    step(kFrame + 0.25f);
    expectPixels({{{50, 50}, {0, 0, 128}}});
    step(0.5f);
    expectPixels({{{50, 50}, {0, 128, 0}}});
}

}  // namespace
}  // namespace engine
