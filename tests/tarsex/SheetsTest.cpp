/*
 * Checks how sprite sheets are cut into images and how animations built on them are loaded, played
 * and freed. Small helpers assemble property lists as text, and the Sheets fixture writes them
 * next to a tiny picture in which the red value of a pixel tells its place. A test can therefore
 * read from a list of reds which pixels were cut and in what order.
 */
#include "engine/action/Actions.h"
#include "engine/scene/Animation.h"
#include "engine/scene/Sprite.h"
#include "tarsex/tarsex_gui/ainmate/AnimationLoader.h"
#include "tarsex/tarsex_utils/ImageCache.h"
#include "tests/support/ServicesTest.h"

using namespace engine;
using namespace testing;

namespace {

// A property list stores a dictionary as keys that are each followed by their value, so entries
// are joined by simply appending them.
std::string entry(const std::string& key, const std::string& value) {
    return "<key>" + key + "</key>" + value;
}

std::string text(const std::string& key, const std::string& value) {
    return entry(key, "<string>" + value + "</string>");
}

std::string dict(const std::string& key, const std::string& entries) {
    return entry(key, "<dict>" + entries + "</dict>");
}

std::string format(int number) {
    return dict("metadata", text("format", std::to_string(number)) + text("textureFileName", "sheet.png"));
}

/// Provides a sheet of 4 x 4 pixels whose red is 10 * row + column.
class Sheets : public ServicesTest {
protected:
    void SetUp() override {
        ServicesTest::SetUp();
        useScratchResources();
        Bitmap sheet(4, 4);
        for (int y = 0; y < 4; ++y) {
            // The pixel in column 2 of row 3 has red 32. With alpha at 128, reds multiplied by it
            // would come out halved and fail the checks.
            for (int x = 0; x < 4; ++x) sheet.at(x, y) = {static_cast<std::uint8_t>(10 * y + x), 0, 0, 128};
        }
        // writeFile() serves here to get the full path; the picture then replaces the empty file.
        sheet.savePng(writeFile("art/sheet.png", ""));
    }

    std::string writePlist(const std::string& name, const std::string& frames, const std::string& metadata) {
        writeFile("art/" + name, "<plist><dict>" + dict("frames", frames) + metadata + "</dict></plist>");
        // The returned path is relative, because the scratch profile is the resource root.
        return "art/" + name;
    }

    static std::vector<int> reds(const std::string& name) {
        std::vector<int> values;
        const Bitmap* image = ImageCache::instance()->getImage(name);
        // An unknown image gives an empty list.
        for (int i = 0; image && i < image->width() * image->height(); ++i)
            values.push_back(image->pixels()[i].r);
        return values;
    }
};

TEST_F(Sheets, ImagesAreCutInEveryFormatAndTheFirstSheetWins) {
    ImageCache& cache = *ImageCache::instance();
    // The same entry is used in formats 1 and 2, which read it differently.
    const std::string turned = text("frame", "{{1,0},{3,2}}") + entry("rotated", "<true/>");
    // No metadata names the picture here, so it is found by the name of the list itself,
    // sheet.plist.
    cache.addImagesFromFile(writePlist(
        "sheet.plist",
        dict("zero", text("x", "2") + text("y", "3") + text("width", "2") + text("height", "1")), ""));
    cache.addImagesFromFile(writePlist("1.plist", dict("one", turned), format(1)));
    // This list also offers "one", but the image from 1.plist must stay.
    cache.addImagesFromFile(writePlist("2.plist", dict("two", turned) + dict("one", turned), format(2)));
    cache.addImagesFromFile(writePlist(
        "3.plist",
        dict("three",
             text("textureRect", "{{0,1},{1,1}}") + entry("aliases", "<array><string>3</string></array>")),
        format(3)));
    EXPECT_THAT(reds("zero"), ElementsAre(32, 33));
    // Format 1 ignores the rotation and cuts 3 x 2 pixels starting at column 1 of row 0.
    EXPECT_THAT(reds("one"), ElementsAre(1, 2, 3, 11, 12, 13));
    // In format 2 the turned frame takes up 2 x 3 pixels of the sheet, with rows 1 2, 11 12 and 21
    // 22. A quarter turn anticlockwise makes the right column the top row: 2 12 22, then 1 11 21.
    EXPECT_THAT(reds("two"), ElementsAre(2, 12, 22, 1, 11, 21));
    // Found by its alias; the pixel is the first one of row 1.
    EXPECT_THAT(reds("3"), ElementsAre(10));
    EXPECT_EQ(cache.getImage("four"), nullptr);
}

TEST_F(Sheets, WhatCannotBeCutIsSkipped) {
    ImageCache& cache = *ImageCache::instance();
    cache.addImagesFromFile(writePlist(
        "a.plist",
        dict("outside", text("frame", "{{3,3},{2,1}}")) + dict("inside", text("frame", "{{3,3},{1,1}}")),
        format(2)));
    EXPECT_THAT(takeErrors(), HasSubstr("outside"));
    EXPECT_EQ(cache.getImage("outside"), nullptr);
    EXPECT_THAT(reds("inside"), ElementsAre(33));

    writeFile("cut.plist", "<plist><dict><key>fra");
    for (const char* path : {"cut.plist", "none.plist"}) {
        cache.addImagesFromFile(path);
        EXPECT_THAT(takeErrors(), HasSubstr(path));
    }
}

TEST_F(Sheets, AnimationsPlayUntilTheirFileIsFreed) {
    window();
    const std::string frame = text("frame", "{{0,0},{2,2}}") + text("sourceSize", "{2,2}");
    writePlist("fire.plist", dict("f1", frame) + dict("f2", frame), format(2));
    // The name outside the animation must not confuse the loader. The frame "lost" is in no sheet
    // and is left out, so two frames of 0.25 seconds make 0.5. Only the exact text "true" sets a
    // flip, so "True" in flipY does not.
    writeFile(
        "art/fire.xml",
        "<a><name>stray</name><plist>fire.plist</plist><animation><name>fire</name><delay>0.25</delay>"
        "<flipX>true</flipX><flipY>True</flipY><spriteFrame>f1</spriteFrame><spriteFrame>lost</spriteFrame>"
        "<spriteFrame>f2</spriteFrame></animation></a>");
    AnimationLoader& loader = *AnimationLoader::instance();
    loader.loadAnimations("art/fire.xml");
    EXPECT_THAT(takeErrors(), HasSubstr("lost"));
    loader.loadAnimations("art/fire.xml");
    EXPECT_EQ(takeErrors(), "") << "a loaded file is not parsed again";
    EXPECT_EQ(loader.getAnimate("fire")->getDuration(), 0.5f);

    const auto sprite = make<Sprite>();
    runScene()->addChild(sprite);
    // Set beforehand to show that the animation also clears a flip that it does not ask for.
    sprite->setFlipY(true);
    sprite->runAction(loader.getSequence("fire"));
    // Runs past the 0.5 seconds of the animation, so its flips have been applied.
    step(0.6f);
    EXPECT_TRUE(sprite->isFlipX());
    EXPECT_FALSE(sprite->isFlipY());

    // A screen frees its animations as it closes and loads them again at its next opening, where its file and
    // sheet are not parsed again unless they have changed.
    for (const bool changed : {false, true}) {
        loader.freeAnimations("art/fire.xml");
        EXPECT_EQ(loader.getSequence("fire"), nullptr);
        EXPECT_EQ(SpriteFrameCache::instance().find("f1"), nullptr);
        if (changed) {
            // The changed file has one frame of 0.75 seconds, so the new duration shows which
            // version was loaded.
            writeFile("art/fire.xml",
                      "<a><plist>fire.plist</plist><animation><name>fire</name>"
                      "<delay>0.75</delay><spriteFrame>f1</spriteFrame></animation></a>");
        }
        // Both counters are shared and run on, so only their growth during the next load is
        // compared. The picture is the same in both rounds and must not be read again.
        const int files = AnimationLoader::filesParsed(), pages = SpriteFrameCache::pagesRead();
        loader.loadAnimations("art/fire.xml");
        // Drops whatever this load logged, or TearDown() would fail the test.
        takeErrors();
        EXPECT_EQ(AnimationLoader::filesParsed() - files, changed ? 1 : 0);
        EXPECT_EQ(SpriteFrameCache::pagesRead(), pages);
        ASSERT_NE(loader.getAnimate("fire"), nullptr);
        EXPECT_EQ(loader.getAnimate("fire")->getDuration(), changed ? 0.75f : 0.5f);
    }
}

TEST_F(Sheets, AnUnreadableAnimationFileBringsNothing) {
    // The first animation is complete and only the second is cut off, yet the whole file must be
    // refused.
    writeFile("cut.xml", "<a><animation><name>fire</name></animation><anim");
    for (const char* path : {"cut.xml", "none.xml"}) {
        AnimationLoader::instance()->loadAnimations(path);
        EXPECT_THAT(takeErrors(), HasSubstr(path));
        EXPECT_EQ(AnimationLoader::instance()->getAnimate("fire"), nullptr);
        // Freeing also has to cope with a path that brought no animations.
        AnimationLoader::instance()->freeAnimations(path);
    }
}

}  // namespace
