/*
 * Checks how stretchable pictures are put together from small pieces, by painting pieces as
 * letters and reading the result back as letters. The fixture loads a corner, an edge and a centre
 * under one prefix and leaves the other places without a picture, so that mirroring and turning
 * show in the order of the letters. The later tests go through the widgets instead: when a panel
 * is spliced, which pictures are shared and when textures are let go.
 */
#include <cmath>

#include "engine/render/Texture.h"
#include "tests/tarsex/gui/GuiTest.h"

using namespace gui;
using engine::Bitmap;
using engine::Size;
using testing::ElementsAre;

namespace {

// Pictures are written as rows of letters, one a pixel; "." is transparent.
Bitmap paint(const std::vector<std::string>& rows) {
    // The first row sets the width, so there must be at least one row and none may be shorter than
    // the first.
    Bitmap picture(static_cast<int>(rows[0].size()), static_cast<int>(rows.size()));
    for (int y = 0; y < picture.height(); ++y) {
        // The letter's code goes into the red channel, from which read() takes it back.
        for (int x = 0; x < picture.width(); ++x) picture.at(x, y) = {std::uint8_t(rows[y][x]), 0, 0, 255};
    }
    return picture;
}

std::vector<std::string> read(const Bitmap& picture) {
    std::vector<std::string> rows(picture.height());
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x)
            rows[y] += picture.at(x, y).a ? char(picture.at(x, y).r) : '.';
    }
    return rows;
}

class SpliceTest : public GuiTest {
protected:
    void SetUp() override {
        GuiTest::SetUp();
        addPieces({{"p_zuoshang.png", paint({"ab", "cd"})},
                   {"p_zuozhong.png", paint({"ef", "gh"})},
                   {"p_zhong.png", paint({"12", "34"})}});
    }
};

TEST_F(SpliceTest, PiecesWithoutAPictureAreMirroredOrTurned) {
    // The corner ab/cd is mirrored into the other three. The edge ef/gh, turned clockwise, becomes
    // ge/hf for the top and is mirrored for the right side and the bottom. The 3 pixels between
    // the corners take one and a half tiles: "geg", "121".
    EXPECT_THAT(read(spliceNine("p_", kCornerEdgeAndCentre, {7, 7})),
                ElementsAre("abgegba", "cdhfhdc", "ef121fe", "gh343hg", "ef121fe", "cdhfhdc", "abgegba"));
    // With the corner flag alone, p_zhong.png serves as the edge: "12" at the left, and turned,
    // "3" over "4", at the top. The middle stays clear.
    EXPECT_THAT(read(spliceNine("p_", PIECE_TOP_LEFT, {5, 5})),
                ElementsAre("ab3ba", "cd4dc", "12.21", "cd4dc", "ab3ba"));
}

TEST_F(SpliceTest, EveryPieceHasItsOwnPlace) {
    std::map<std::string, Bitmap> pieces;
    char digit = '1';
    for (const std::string name : {"zuoshang", "shangzhong", "youshang", "zuozhong", "zhong", "youzhong",
                                   "zuoxia", "xiazhong", "youxia"}) {
        // The digits follow the reading order of the places, so a piece in the wrong place shows
        // up as a digit out of sequence.
        pieces["n_" + name + ".png"] = paint({{digit++}});
    }
    addPieces(pieces);
    EXPECT_THAT(read(spliceNine("n_", kAllPieces, {4, 4})), ElementsAre("1223", "4556", "4556", "7889"));
    EXPECT_THAT(read(spliceNine("n_", kHollowPieces, {4, 3})), ElementsAre("1223", "4..6", "7889"));
}

TEST_F(SpliceTest, StripsAndTilesRepeatTheirPieces) {
    // An empty third name has the first piece mirrored for the far end, while a third piece that
    // is given is used as it is. The third row starts the 2-pixel pieces again.
    EXPECT_THAT(read(spliceThree("p_zuoshang.png", "p_zhong.png", "", {7, 3})),
                ElementsAre("ab121ba", "cd343dc", "ab121ba"));
    EXPECT_THAT(read(spliceThree("p_zuoshang.png", "p_zhong.png", "p_zuozhong.png", {5, 1})),
                ElementsAre("ab1ef"));
    // The rectangle holds the gaps between the tiles, 1 and 1, and then the size, 7 by 4; the gaps
    // stay transparent.
    EXPECT_THAT(read(spliceOne("p_zhong.png", {1, 1, 7, 4})),
                ElementsAre("12.12.1", "34.34.3", ".......", "12.12.1"));

    // The automatic height is that of the pieces, 2.
    EXPECT_EQ(addTiled(m_form, "p_zhong.png", {9, kAutoSize})->getContentSize(), Size(9, 2));
    EXPECT_EQ(addStrip(m_form, "p_zuoshang.png", "p_zhong.png", {9, kAutoSize})->getContentSize(),
              Size(9, 2));
}

TEST_F(SpliceTest, ImpossibleSizesAndMissingPiecesStayInsideTheBitmap) {
    // Besides empty and negative sizes this tries one far too large for a bitmap and one that is
    // not a number, for which every ordered comparison is false.
    for (const Size size : {Size(0, 0), Size(-5, 9), Size(1e9, 9), Size(9, std::nanf(""))}) {
        EXPECT_EQ(addPanel(m_form, "p_", kCornerEdgeAndCentre, size)->getContentSize(), Size());
        EXPECT_EQ(addStrip(m_form, "p_zhong.png", "p_zhong.png", size)->getContentSize(), Size());
        EXPECT_EQ(addTiled(m_form, "p_zhong.png", size)->getContentSize(), Size());
    }
    // Narrower than its two corners of 2 pixels, the picture still gets the size asked for.
    EXPECT_EQ(spliceNine("p_", kCornerEdgeAndCentre, {1, 3}).height(), 3);
    EXPECT_EQ(spliceThree("p_zhong.png", "p_zhong.png", "", {1, 1}).width(), 1);
    // A gap of -2 would leave a tile of 2 pixels no step forward; the tiles are laid side by side
    // instead.
    EXPECT_THAT(read(spliceOne("p_zhong.png", {-2, -2, 3, 1})), ElementsAre("121"));

    EXPECT_THAT(read(spliceThree("p_zhong.png", "gone.png", "", {5, 1})), ElementsAre("12.21"));
    EXPECT_THAT(takeMissingPictures(), ElementsAre("gone.png"));
}

// A board's panels are large and often still out of sight as it opens: a panel is spliced when first drawn,
// but tells at once of the pieces that it lacks.
TEST_F(SpliceTest, APanelIsSplicedWhenFirstDrawnAndTellsOfMissingPiecesAtOnce) {
    SpliceImageWith9* panel = addPanel(m_form, "p_", kCornerEdgeAndCentre, {7, 5});
    const engine::SpriteFrame* frame = panel->getDisplayFrame();
    EXPECT_EQ(panel->getContentSize(), Size(7, 5));
    // The size is known from the start, but the texture has no pixels until something needs them.
    EXPECT_FALSE(frame->getTexture()->hasPixels());

    // The frame gets a name because getImage() looks pictures up by name.
    engine::SpriteFrameCache::instance().add("panel.png", panel->getDisplayFrame());
    window();
    EXPECT_THAT(read(SpliceImage::getImage("panel.png")),
                ElementsAre("abgegba", "cdhfhdc", "ef121fe", "cdhfhdc", "abgegba"));
    EXPECT_TRUE(frame->getTexture()->hasPixels());
    engine::SpriteFrameCache::instance().clear();
    // The places without a picture of their own are not reported, since the chosen type does not
    // ask for them.
    EXPECT_THAT(takeMissingPictures(), ElementsAre());

    // No piece with this prefix exists, and the three that the flags ask for are reported without
    // the panel having been drawn.
    addPanel(m_form, "q_", kCornerAndCentre | PIECE_BOTTOM, {7, 5});
    EXPECT_THAT(takeMissingPictures(),
                testing::UnorderedElementsAre("q_zuoshang.png", "q_zhong.png", "q_xiazhong.png"));
}

TEST_F(SpliceTest, ResizingUsesThePiecesThatExistAndMakesRoomForThem) {
    SpliceImageWith9* panel = addPanel(m_form, "p_", PIECE_TOP_LEFT, {8, 8});
    panel->setSize(1, 30);
    // The width is raised from 1 to 4, the room for two corners of 2 pixels; the height of 30 is
    // kept.
    EXPECT_EQ(panel->getContentSize(), Size(4, 30));
    // Without a given type, the panel works it out from the pieces found under the prefix.
    EXPECT_EQ(panel->setSizeAndType("p_"), kCornerEdgeAndCentre);
}

TEST_F(SpliceTest, EqualSplicesShareOnePicture) {
    const auto textureOf = [this](Size size) {
        return createInst<SpliceImageWith3>(m_root, "p_zuoshang.png", "p_zhong.png", size)
            ->getDisplayFrame()
            ->getTexture();
    };
    EXPECT_EQ(textureOf({5, 2}), textureOf({5, 2}));
    EXPECT_NE(textureOf({5, 2}), textureOf({7, 2}));
}

TEST_F(SpliceTest, AFrameOutlivesItsWidgetAndIsLetGoAfterItsLastUser) {
    const int textures = engine::Texture::liveCount();
    auto* strip = createInst<SpliceImageWith3>(m_root, "p_zuoshang.png", "p_zhong.png", Size(5, 2));
    // The image borrows the strip's frame, which must still be readable when the strip itself is
    // no longer needed.
    auto* bar = add<Image>(m_form, {}, strip->getDisplayFrame());
    step();

    engine::SpriteFrameCache::instance().add("bar.png", bar->getDisplayFrame());
    window();
    EXPECT_THAT(read(SpliceImage::getImage("bar.png")), ElementsAre("ab1ba", "cd3dc"));

    bar->removeFromParent();
    engine::SpriteFrameCache::instance().clear();
    // Without spare bytes, the cache keeps no picture that nobody shows.
    engine::TextureCache& cache = engine::TextureCache::instance();
    cache.setSpareBytes(0);
    cache.removeUnused();
    // Puts the default back, so that the zero does not carry over to later users of the cache.
    cache.setSpareBytes(engine::TextureCache::kDefaultSpareBytes);
    // Not an equality, because emptying the caches may also release textures that were counted at
    // the start.
    EXPECT_LE(engine::Texture::liveCount(), textures);
}

}  // namespace
