/*
 * Covers text from line breaking and glyph composition up to the widgets that show it. The first
 * tests compare wrapped strings and bitmaps without any drawing; the later ones take screenshots,
 * or watch a widget's texture to see whether a change rendered it again. Several concern tags,
 * overlays that recolour part of a text and have to keep to their characters through wrapping,
 * replacement and removal. Widths are given in measured digits, so that the expectations do not
 * depend on the font's metrics.
 */
#include "engine/io/TextRenderer.h"
#include "engine/render/Renderer.h"
#include "tarsex/serializers/JsonReader.h"
#include "tarsex/tarsex_gui/controls/TextArea.h"
#include "tarsex/tarsex_gui/controls/TextImage.h"
#include "tarsex/tarsex_gui/controls/TextLayout.h"
#include "tests/tarsex/gui/GuiTest.h"

using namespace gui;
using engine::Bitmap;
using testing::ElementsAre;

namespace {

int widthOf(const std::string& text, int size = kDefaultFontSize) {
    return engine::measureText(text, g_pszDefFont, size).width;
}

// The sum of the alpha does not depend on where the glyphs stand, so equal sums before and after a
// rearrangement show that none was cut off or drawn twice.
long inkOf(const Bitmap& picture) {
    long ink = 0;
    for (int i = 0; i < picture.width() * picture.height(); ++i) ink += picture.pixels()[i].a;
    return ink;
}

// The tag and occurrence of each overlay.
std::vector<std::string> tagsOf(const FontText* text) {
    std::vector<std::string> tags;
    // Children of other kinds, such as the layer of an outline, are passed over. An overlay must
    // be as large as its text, or its glyphs would not lie over those that they recolour.
    for (Widget* child : text->childWidgets()) {
        if (auto* overlay = dynamic_cast<FontText*>(child)) {
            tags.push_back(overlay->getTagText() + "#" + std::to_string(overlay->getTagIndex()));
            EXPECT_EQ(overlay->getContentSize(), text->getContentSize());
        }
    }
    return tags;
}

using TextTest = GuiTest;

// A line has to stay narrower than the width: 4 digits of room hold three, and one pixel more
// holds the fourth.
TEST_F(TextTest, ALineEndsBeforeTheCharacterThatReachesTheWidth) {
    const int digit = widthOf("0");
    const int wide = widthOf("海");
    const struct {
        std::string text;
        TextLook look;
        int width;
        std::string wrapped;
    } cases[] = {
        {"0123456", {}, 4 * digit, "012\n345\n6"},
        {"0123456", {}, 4 * digit + 1, "0123\n456"},
        {"01\n2345\n", {}, 4 * digit, "01\n234\n5\n"},
        {"0123456", {.firstEmpty = 2u * digit}, 4 * digit, "0\n123\n456"},
        {"01", {.firstEmpty = 4u * digit}, 4 * digit, "\n01"},
        {"0123", {.type = MAGIC_STROKE}, 4 * digit + 8, "012\n3"},
        {"0123", {.frame = {1, 2, 0, 0}}, 4 * digit + 12, "012\n3"},
        {"海盗船长", {}, 3 * wide, "海盗\n船长"},
        {"012", {}, 1, "0\n1\n2"},
    };
    for (const auto& c : cases) EXPECT_EQ(wrapText(c.text, c.look, c.width), c.wrapped);

    auto* area = add<TextArea>(m_form, {}, "0123", 3.0f * digit);
    area->setText("45678");
    // getText() gives the text with its line breaks, two digits a line below a width of 3, and
    // shownText() the text as it was set.
    EXPECT_EQ(area->getText(), "45\n67\n8");
    EXPECT_EQ(area->shownText(), "45678");
}

TEST_F(TextTest, ComposingSpacesTheGlyphsOutAndLosesNoneOfTheirInk) {
    const std::string text = "Major fjord, WAVy_(jig)\n\n海盗船长 12/30\n";
    for (const EMagicType type : {MAGIC_NORMAL, MAGIC_STROKE, MAGIC_SHADOW}) {
        const TextLook look{.type = type, .frame = {0, 1, 2, 0}, .firstEmpty = 7};
        const Bitmap source = engine::renderText(text, g_pszDefFont, look.glyphSize());
        const Bitmap composed = composeText(text, look);
        EXPECT_GT(inkOf(source), 0);
        // The composed picture holds the glyphs without their outline or shadow, so its ink equals
        // the source's for these types too.
        EXPECT_EQ(inkOf(composed), inkOf(source));
        EXPECT_EQ(composed.width() % 2, 0);
        // The three lines, of which the second is empty, grow by the frame's 2 pixels, and by 2
        // more with a back layer. The sum is rounded up to an even number: 61 + 3 * 2 = 67 becomes
        // 68.
        EXPECT_EQ(composed.height(), (source.height() + 3 * (look.hasBackLayer() ? 4 : 2) + 1) / 2 * 2);
        // What the widgets fit their texts by, before rendering them.
        EXPECT_EQ(measureComposed(text, look), engine::Size(composed.width(), composed.height()));
    }
    EXPECT_EQ(measureComposed("", {}), engine::Size());
    // A frame this negative takes more from a glyph than it has, which leaves no picture.
    EXPECT_EQ(measureComposed("ab", {.frame = {-90, 0, -90, 0}}), engine::Size());
    // The span counts the line break as a character and ends before its second number: 1 to 4 of
    // "ab\ncd" is "b\nc".
    EXPECT_EQ(inkOf(composeText("ab\ncd", {}, TextSpan{1, 4})), inkOf(composeText("bc", {})));
    EXPECT_TRUE(composeText("ab", {.frame = {-90, 0, -90, 0}}).empty());
}

TEST_F(TextTest, AnOutlineIsSolidAndReachesOnePixelInEveryDirection) {
    constexpr engine::Pixel kSoft{255, 255, 255, 90};
    constexpr engine::Pixel kSolid{255, 255, 255, 255};
    constexpr engine::Pixel kClearRed{255, 0, 0, 0};
    struct Case {
        int dotX, dotY;
        int solidX, solidY, solidWidth, solidHeight;
    };
    // The dot grows into a block of 3 by 3, cut at the border: 2 by 2 in the corner, and 2 by 3
    // for a dot in the last column. Though the dot is faint, the block is fully opaque.
    for (const Case& c : {Case{2, 2, 1, 1, 3, 3}, Case{0, 0, 0, 0, 2, 2}, Case{4, 1, 3, 0, 2, 3}}) {
        Bitmap dot(5, 4, kClearRed);
        dot.at(c.dotX, c.dotY) = kSoft;
        // The background is transparent but red, so the comparison also shows that pixels out of
        // the outline's reach are left as they were.
        Bitmap expected(5, 4, kClearRed);
        expected.copy(Bitmap(c.solidWidth, c.solidHeight, kSolid), c.solidX, c.solidY);
        EXPECT_EQ(outlineOf(dot), expected) << "a dot at " << c.dotX << "," << c.dotY;
    }
}

TEST_F(TextTest, AnOutlineAndItsGlyphsShareATextureAndTakeOneCall) {
    const int size = 60;
    FontText* text = addText(m_form, "I", {"", size}, at(0, 0).anchor(kBottomLeft));
    text->setMagicType(MAGIC_STROKE);
    text->setForeColor(engine::kWhite);
    text->setBackColor(engine::kRed);
    // Across the middle of the stem: the outline in the back colour, then the glyph in the fore colour.
    const Bitmap shot = screenshot();
    std::string across;  // "b" for each run of the back colour, "f" for one of the fore colour
    for (int x = 0; x < text->getWidth(); ++x) {
        const engine::Pixel pixel = pixelAt(shot, {x + 0.5f, text->getHeight() / 2});
        const char seen = looksLike(pixel, engine::kRed) ? 'b' : looksLike(pixel, engine::kWhite) ? 'f' : 0;
        // Blended pixels at the edges look like neither colour and are skipped, and neighbours of
        // one colour count once, so a stem of any thickness gives "bfb".
        if (seen && (across.empty() || across.back() != seen)) across.push_back(seen);
    }
    EXPECT_EQ(across, "bfb");

    const auto callsOfAShot = [] {
        const long before = engine::Renderer::instance().drawCallCount();
        screenshot();
        return engine::Renderer::instance().drawCallCount() - before;
    };
    const long withText = callsOfAShot();
    text->setVisible(false);
    // The rest of the screen costs the same in both shots, so the difference is what the text and
    // its outline cost together.
    EXPECT_EQ(withText - callsOfAShot(), 1);

    // The outline is a child of the text, drawn from the same texture and as large as it.
    const auto layers = text->childWidgets();
    ASSERT_FALSE(layers.empty());
    EXPECT_EQ(layers.front()->getTexture(), text->getTexture());
    EXPECT_EQ(layers.front()->getContentSize(), text->getContentSize());
}

TEST_F(TextTest, OnlyAChangeRendersAgainAndTexturesGoWithTheirWidget) {
    const int textures = engine::Texture::liveCount();
    FontText* text = addText(m_form, "Ahoy", {"white_1", 20});
    // The watch follows the texture without keeping it alive and turns false once it is gone.
    engine::Watch<engine::Texture> first = text->getTexture();
    // None of these calls needs new pixels: the values are those already set, the unknown style is
    // ignored, and the colour is applied when drawing.
    text->setText("Ahoy");
    text->setKey("white_1");
    text->setKey("no such style");
    text->setFontSize(20);
    text->setTextArea(0);
    text->setForeColor(engine::kRed);
    EXPECT_EQ(text->getTexture(), first);
    // Another style with the same outline only colours the same pixels otherwise.
    text->setKey("green_1");
    EXPECT_EQ(text->getTexture(), first);
    EXPECT_NE(text->getForeColor(), engine::kRed);

    text->setText("");
    // An empty text lets go of its texture at once.
    EXPECT_FALSE(first);
    EXPECT_EQ(text->getContentSize(), engine::Size());

    text->setText("Ahoy again");
    // The tag's overlay has to go along with the text that it belongs to.
    text->addTagText("again", "green_1");
    text->removeFromParent();
    step();
    EXPECT_EQ(engine::Texture::liveCount(), textures);
}

// Every text of a screen has its own texture: a copy of its pixels kept beside the card would double what its
// texts take, so a lost context has them made again instead.
TEST_F(TextTest, TextsKeepNoCopyOfTheirPixelsOnceDrawnAndLookTheSameAfterTheContextWasLost) {
    for (const EMagicType type : {MAGIC_NORMAL, MAGIC_STROKE, MAGIC_SHADOW}) {
        SCOPED_TRACE(type);
        FontText* text = addText(m_form, "Ahoy 船长", {"white_1", 30}, at(10, 10).anchor(kBottomLeft));
        text->setMagicType(type);
        text->setBackColor(engine::kRed);
        const Bitmap before = screenshot();
        ASSERT_TRUE(text->getTexture());
        // Once uploaded, the pixels are in the graphics context alone, so the second shot can
        // match only if the text is rendered anew.
        EXPECT_TRUE(text->getTexture()->isUploaded());
        EXPECT_FALSE(text->getTexture()->keepsPixelsInMemory());

        window().recreateContext();
        const Bitmap after = screenshot();
        EXPECT_EQ(inkOf(after), inkOf(before));
        EXPECT_TRUE(
            std::equal(before.pixels(), before.pixels() + before.width() * before.height(), after.pixels()));
        text->removeFromParent();
    }
}

TEST_F(TextTest, EachTagTakesTheFirstOccurrenceThatIsFree) {
    FontText* text = addText(m_form, "Pay 150 or 50, not 50", "white_1");
    // "50" occurs three times, the first time inside "150". The tag "150" already holds those
    // characters, so the two tags "50" take occurrences 1 and 2. The empty text and "60", which
    // does not occur, add nothing.
    for (const char* tag : {"150", "50", "50", "", "60"}) text->addTagText(tag, "green_1");
    EXPECT_THAT(tagsOf(text), ElementsAre("150#0", "50#1", "50#2"));

    // Removes one tag, the first with this text. The other keeps its occurrence number 2 through
    // the three changes that follow.
    text->removeTagText("50");
    text->setFontSize(30);
    text->setFirstEmpty(20);
    text->setMagicType(MAGIC_NORMAL);
    EXPECT_THAT(tagsOf(text), ElementsAre("150#0", "50#2"));

    // Unlike those changes, setting a width to wrap at drops the tags.
    text->setTextArea(100);
    EXPECT_THAT(tagsOf(text), ElementsAre());
}

TEST_F(TextTest, TagsFollowTheLineBreaksAlsoWhenOneIsReplaced) {
    FontText* text = addText(m_form, "0011223", {"brown_1", kDefaultFontSize, 4.0f * widthOf("0")});
    text->addTagText("00", "red_1");
    text->addTagText("11", "green_1");
    // Three digits fit a line, which gives "001\n122\n3": the break falls inside "11", and the
    // tag's text includes it.
    EXPECT_THAT(tagsOf(text), ElementsAre("00#0", "1\n1#0"));
    EXPECT_EQ(FontText::getOrginTagText(text->getRawText(), text->getText(), "1\n1"), "11");

    text->setTagTextText("00", "9999");
    // The raw text becomes 999911223 and is wrapped afresh. "11" now ends its line, and the break
    // after it belongs to the tag.
    EXPECT_EQ(text->getText(), "999\n911\n223");
    EXPECT_THAT(tagsOf(text), ElementsAre("999\n9#0", "11\n#0"));
    // Tags are looked up by their text without line breaks.
    EXPECT_TRUE(text->isTagExist("11"));
}

TEST_F(TextTest, ATagRecoloursOnlyItsOwnCharacters) {
    const int size = 60;
    FontText* text = addText(m_form, "III", {"", size}, at(0, 0).anchor(kBottomLeft));
    // The two tags take the first and the second letter. Looking up, removing and restyling go to
    // the first tag that matches, so the brown one is removed and the red one, on the second
    // letter, turns brown.
    text->addTagText("I", "brown_1");
    text->addTagText("I", "red_1");
    const engine::Color3 brown = text->findTagText("I")->getForeColor();
    text->removeTagText("I");
    text->setTagTextKey("I", "brown_1");

    const Bitmap shot = screenshot();
    const auto letter = [&](int i) {
        // Samples the middle of a letter's advance, where the stem of an "I" stands.
        return pixelAt(shot, {(i + 0.5f) * widthOf("I", size), text->getHeight() / 2});
    };
    EXPECT_TRUE(looksLike(letter(0), engine::kWhite));
    EXPECT_TRUE(looksLike(letter(1), brown));
    EXPECT_TRUE(looksLike(letter(2), engine::kWhite));
}

TEST_F(TextTest, ACounterShowsItsNewValueAfterTheFlashAndReturnsToItsColour) {
    auto* counter = add<TextImage>(m_form, {}, addFrame("plate.png", 100, 40));
    const StaticText* node = counter->getTextNode();
    counter->setText(5);
    counter->setText(7, true);
    step(0.1f);
    EXPECT_LT(node->getColor().g, 100);
    // A new value during the flash takes the place of the waiting one: 0.4 seconds later the node
    // still shows 5, and after 0.3 more it shows 9, without the 7 having been seen at either
    // check.
    counter->setText(9, true);
    step(0.4f);
    EXPECT_EQ(node->shownText(), "5");
    step(0.3f);
    EXPECT_EQ(node->shownText(), "9");
    EXPECT_EQ(node->getColor(), engine::kWhite);
}

// Lays out a sheet to be looked at: a row per style in the font table, two texts on parchment, up
// to x 560, and two on wood. The one thing tested for itself is that a style's fore and back
// colours differ.
TEST_F(TextTest, EveryStyleIsDrawnOnParchmentAndWood) {
    Widget* sheet = addGroup(m_form, {960, 640}, at(0, 0).anchor(kBottomLeft));
    add<Image>(sheet, at(0, 0).anchor(kBottomLeft),
               addFrame("parchment.png", 560, 640, {243, 227, 189, 255}));
    add<Image>(sheet, at(560, 0).anchor(kBottomLeft), addFrame("wood.png", 400, 640, {122, 74, 34, 255}));
    float y = 622;
    for (const std::string& key : JsonReader::instance()->open("datas/json/font.json")->getMemberNames()) {
        const FontText* text = addText(sheet, key + " Major 海盗 150", {key, 22}, at(10, y).anchor(kLeft));
        EXPECT_NE(text->getForeColor(), text->getBackColor()) << key;
        addText(sheet, "Pay 150 gold?", {"brown_1", 22}, at(340, y).anchor(kLeft))
            ->addTagText("150 gold", key);
        addText(sheet, "Voyage 12/30", key, at(570, y).anchor(kLeft));
        addText(sheet, "Shadow 船长", key, at(770, y).anchor(kLeft))->setMagicType(MAGIC_SHADOW);
        // Rows are 30 apart from 622 down, so 21 styles fit on the sheet; a 22nd would be centred
        // at -8, below its edge.
        y -= 30;
    }
    saveShot("gui/text-styles");
}

}  // namespace
