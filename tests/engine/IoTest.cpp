/*
 * Checks how the engine reads and writes what lies outside it: paths, pictures, text, property
 * lists, XML, settings, sound and links. Most tests write a small file into the profile, read it
 * back through the engine and compare the result with one built by hand. Failures come back as
 * plain return values, and the reported error is then taken and searched for the name of the file.
 * The fixture ends the shared audio and font state after each test, while the last two tests need
 * no engine and only check how text is wrapped.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>

#include "engine/audio/Audio.h"
#include "engine/io/Bitmap.h"
#include "engine/io/Files.h"
#include "engine/io/KeyValueStore.h"
#include "engine/io/PropertyList.h"
#include "engine/io/SaxParser.h"
#include "engine/io/System.h"
#include "engine/io/TextRenderer.h"
#include "engine/io/Utf8.h"
#include "tests/support/EngineTest.h"

namespace engine {
namespace {

using namespace std::string_literals;
using testing::ElementsAre;

constexpr const char* kWide = "\u7EA7";

class IoTest : public EngineTest {
protected:
    // `Audio` is one instance for the whole process, so without this its music and driver would
    // carry over into the next test.
    void TearDown() override {
        Audio::instance().end();
        purgeFonts();
        EngineTest::TearDown();
    }

    // Takes the errors reported so far, so it has to follow the call that failed and come before
    // the next one.
    void expectError(const std::string& file) { EXPECT_THAT(takeErrors(), testing::HasSubstr(file)); }

    // A second of silence as 8 kHz, 8-bit mono WAV.
    static std::string silence() {
        // The `s` suffix matters: the header contains zero bytes, at which a plain C string would
        // end. At one byte a sample, the 8000 bytes appended make the second; another length would
        // have to be entered in the header too. 0x80 is the middle of unsigned 8-bit samples,
        // hence silence.
        return "RIFF\x64\x1f\0\0WAVEfmt \x10\0\0\0\1\0\1\0\x40\x1f\0\0\x40\x1f\0\0\1\0\x08\0data\x40\x1f\0\0"s +
               std::string(8000, '\x80');
    }
};

TEST_F(IoTest, PathsResolveToTheResourcesOrTheProfile) {
    EXPECT_EQ(files::fullPath("datas/a.png"), files::resourceRoot() + "/datas/a.png");
    // The prefix `/sdcard` counts only as a whole folder name, so a longer name that begins with
    // it stays as it is.
    EXPECT_EQ(files::fullPath("/sdcardigan/a"), "/sdcardigan/a");
    // The base is the folder of the plist: `datas/ui/../b.png` shortens to `datas/b.png`.
    EXPECT_EQ(files::pathBeside("../b.png", "datas/ui/a.plist"), "datas/b.png");

    const std::string mapped = files::fullPath("/sdcard/keltra/user.dat");
    EXPECT_THAT(mapped, testing::StartsWith(files::writablePath()));
    // A path that is mapped already must come out the same, since callers may pass it through
    // again.
    EXPECT_EQ(files::fullPath(mapped), mapped);

    // The zero byte in the middle shows that the length is kept, not found by looking for an end.
    ASSERT_TRUE(files::writeAtomically("/sdcard/keltra/user.dat", "a\0b"s));
    EXPECT_EQ(files::read(mapped), "a\0b"s);
    // A folder is no file: it gives no value, which differs from the empty text of an empty file.
    EXPECT_EQ(files::read("/sdcard/keltra"), std::nullopt);
}

TEST_F(IoTest, AFailedWriteIsReportedAndLeavesNoDraft) {
    // A folder under the target's name makes it impossible to put the file in place.
    files::createFolder("/sdcard/taken");
    EXPECT_FALSE(files::writeAtomically("/sdcard/taken", "text"));
    expectError("taken");
    const std::filesystem::directory_iterator entries(files::fullPath("/sdcard"));
    // Only the folder itself may be there; a draft left behind would be a second entry.
    EXPECT_EQ(std::distance(entries, {}), 1);
}

TEST_F(IoTest, APngKeepsItsStraightAlphaAndRowOrder) {
    Bitmap bitmap(3, 2, {200, 100, 50, 128});
    // One odd pixel in a corner makes a picture with swapped rows or columns unequal.
    bitmap.at(2, 0) = {1, 2, 3, 255};
    ASSERT_TRUE(bitmap.savePng("/sdcard/shots/a.png"));
    EXPECT_EQ(Bitmap::load("/sdcard/shots/a.png"), bitmap);

    bitmap.premultiply();
    // The second call must do nothing. 200 * 128 / 255 gives 100; multiplied once more it would be
    // 50.
    bitmap.premultiply();
    EXPECT_EQ(bitmap.at(0, 0), (Pixel{100, 50, 25, 128}));
}

TEST_F(IoTest, DecodesTiff) {
    // Only these two bytes differ between the entries of the directory; all the others are fixed,
    // so a value has to fit into one byte.
    const auto entry = [](char tagLow, char value) {
        return std::string{tagLow, 1, 3, 0, 1, 0, 0, 0, value, 0, 0, 0};
    };
    // Width, height, bits, colour model, pixel offset, channels and byte count of one RGB pixel.
    const std::string tiff = "II*\0\x0c\0\0\0\x10\x20\x30\0\7\0"s + entry(0, 1) + entry(1, 1) + entry(2, 8) +
                             entry(6, 2) + entry(0x11, 8) + entry(0x15, 3) + entry(0x17, 3) + "\0\0\0\0"s;
    // The file has three channels, so the alpha is filled in as opaque.
    EXPECT_EQ(Bitmap::decode(tiff), Bitmap(1, 1, {0x10, 0x20, 0x30, 255}));
}

TEST_F(IoTest, CopyingSkipsWhatFallsOutsideEitherBitmap) {
    const Pixel red{255, 0, 0, 255};
    Bitmap target(3, 3);
    // Takes 9 by 9 pixels from (-1, 0) of the source to (1, -1) of the target. Source columns 0
    // and 1 land on 2 and 3, rows 0 and 1 on -1 and 0, so (2, 0) is the one pixel inside both.
    target.copy(Bitmap(2, 2, red), -1, 0, 9, 9, 1, -1);
    // Lies wholly outside the target and must leave it untouched.
    target.copy(Bitmap(2, 2, red), 7, 7);

    Bitmap expected(3, 3);
    expected.at(2, 0) = red;
    EXPECT_EQ(target, expected);
}

TEST_F(IoTest, TextIsItsCharactersSideBySide) {
    for (const int size : {12, 22, 37}) {
        const TextExtent wide = measureText(kWide, kDefaultFont, size);
        // A and V are a pair that fonts often kern, and f and j tend to reach beyond their own
        // width. Either would show as a difference from the pieced picture.
        const std::vector<std::string> characters{"A", "V", "f", "j", " ", "\u00C5", kWide, "_"};
        std::string line;
        for (const auto& character : characters) line += character;

        // The leading break gives an empty first line, while the trailing one adds no height: the
        // whole must be two lines high.
        const Bitmap whole = renderText("\n" + line + "\n", kDefaultFont, size);
        // Filled with a pixel of the empty first line, so that both pictures have the same
        // background.
        Bitmap pieced(whole.width(), 2 * wide.height, whole.at(0, 0));
        int x = 0;
        for (const auto& character : characters) {
            const Bitmap cell = renderText(character, kDefaultFont, size);
            pieced.copy(cell, x, wide.height);
            x += cell.width();
        }
        // `x` is now the sum of the single widths.
        EXPECT_EQ(whole.width(), x);
        EXPECT_TRUE(whole == pieced) << size;
        EXPECT_EQ(measureText("\u00C5", kDefaultFont, size).width, wide.width);
        EXPECT_GT(measureText(" ", kDefaultFont, size).width, 0);
    }
    EXPECT_TRUE(renderText("", kDefaultFont, 20).empty());
}

TEST_F(IoTest, BrokenUtf8IsWalkedByteByByte) {
    // The last two bytes begin a character of three and are cut off. Each counts as one character,
    // which makes 1 + 1 + 2 = 4.
    const std::string text = "a"s + kWide + "\xE7\xBA";
    EXPECT_EQ(utf8::length(text), 4u);
    EXPECT_EQ(utf8::prefix(text, 2), "a"s + kWide);
    EXPECT_EQ(utf8::last("a"s + kWide), kWide);
}

TEST_F(IoTest, ReadsPropertyLists) {
    const Value root =
        loadPropertyList(writeFile("a.plist", R"(<?xml version="1.0"?><plist version="1.0"><dict>
        <key>a &amp; b</key><dict><key>frame</key><string>{{2,-4},{6.5, 32}}</string><key>on</key><true/></dict>
        <key>list</key><array><integer>7</integer><real>-1e-1</real><string/><string>12</string></array>
        </dict></plist>)"));
    // The numbers are picked out of the braces, and the list is filled up with 0 to the five asked
    // for.
    EXPECT_THAT(root["a & b"]["frame"].asNumbers(5), ElementsAre(2, -4, 6.5f, 32, 0));
    EXPECT_TRUE(root["a & b"]["on"].asBool());
    // A missing key gives a null value that can itself be indexed, so callers need not check each
    // level.
    EXPECT_TRUE(root["nothing"]["deeper"].isNull());

    const Value::Array& list = root["list"].asArray();
    // The empty string is an element too; left out, it would shift the number after it.
    ASSERT_EQ(list.size(), 4u);
    EXPECT_EQ(list[0].asInt(), 7);
    EXPECT_FLOAT_EQ(list[1].asFloat(), -0.1f);
    EXPECT_EQ(list[2].asString(), "");
    EXPECT_EQ(list[3].asInt(), 12);
}

TEST_F(IoTest, SaxDeliversWholeTextsAndNothingOfABrokenFile) {
    struct Recorder : SaxDelegate {
        void startElement(std::string_view name, const char**) override { events.emplace_back(name); }
        void endElement(std::string_view) override { events.emplace_back("end"); }
        void textHandler(std::string_view text) override { events.emplace_back(text); }
        std::vector<std::string> events;
    } recorder;

    // The first elements are well-formed, but `a` is not closed. None of them may reach the
    // recorder, which is reused below and would show them.
    EXPECT_FALSE(parseXmlFile(writeFile("cut.xml", "<a><b>x</b>"), recorder));
    expectError("cut.xml");
    EXPECT_TRUE(parseXmlFile(writeFile("a.xml", "<a> x &lt;\ny</a>"), recorder));
    // A streaming parser may split a text at an entity or a line break; here it must arrive as one
    // event.
    EXPECT_THAT(recorder.events, ElementsAre("a", " x <\ny", "end"));
}

TEST_F(IoTest, SettingsSurviveARestart) {
    // Quotes, a backslash, a line break, a zero byte and a byte that is not UTF-8 would each upset
    // a line of quoted text if written as they are.
    const std::string awkward = "a \"b\"\\\n\0\xFF"s;
    KeyValueStore& store = KeyValueStore::instance();
    store.setString("odd key", awkward);
    store.setString("empty", "");
    store.setFloat("speed", 0.4f);
    store.setBool("sound", false);
    store.setInt("count", -3);

    // A second store on the same file stands in for the restart. Nothing is saved explicitly
    // before it, so the setters must have seen to that.
    const KeyValueStore reread(files::writablePath() + "settings.txt");
    EXPECT_EQ(reread.getString("odd key"), awkward);
    // A stored empty string is a value and wins over the fallback.
    EXPECT_EQ(reread.getString("empty", "fallback"), "");
    // Compared exactly: the text written for a float must give the same float back.
    EXPECT_EQ(reread.getFloat("speed"), 0.4f);
    EXPECT_FALSE(reread.getBool("sound", true));
    EXPECT_EQ(reread.getInt("count"), -3);
    EXPECT_EQ(reread.getFloat("absent", 0.8f), 0.8f);
}

TEST_F(IoTest, MusicKeepsItsStateWithAndWithoutADevice) {
    // The sound is a WAV under another extension, so it has to be recognised by its content.
    const std::string track = writeFile("track.ogg", silence());
    Audio& audio = Audio::instance();
    for (const char* driver : {"no-such-driver", "dummy"}) {
        SCOPED_TRACE(driver);
        // SDL reads the variable when audio is opened, so the device of the previous round has to
        // be closed first.
        audio.end();
        setenv("SDL_AUDIODRIVER", driver, 1);

        audio.preloadMusic(track);
        EXPECT_FALSE(audio.isMusicPlaying());
        // With no device nothing can sound, yet the state must follow the calls just the same.
        audio.playMusic(track, true);
        EXPECT_TRUE(audio.isMusicPlaying());
        audio.pauseMusic();
        EXPECT_FALSE(audio.isMusicPlaying());
        // The name comes from `Audio` itself, and must survive being passed back in while the
        // music is paused.
        audio.playMusic(audio.currentMusic(), true);
        EXPECT_TRUE(audio.isMusicPlaying());
        EXPECT_EQ(audio.currentMusic(), track);
        audio.stopMusic(true);
        // Resuming continues paused music only; after a stop there is nothing to resume.
        audio.resumeMusic();
        EXPECT_FALSE(audio.isMusicPlaying());

        EXPECT_NE(audio.playEffect(track), Audio::kNoEffect);
        EXPECT_EQ(audio.lastEffect(), track);
    }
}

TEST_F(IoTest, MissingAndDamagedFilesAreReportedByName) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    using Refuses = bool (*)(const std::string&);
    // Each function returns true if its reader turned the file down. For a font that means the
    // text is drawn in the default font instead; for music it means that nothing plays.
    const std::pair<std::string, Refuses> readers[] = {
        {"image", [](auto& path) { return !Bitmap::load(path); }},
        {"plist", [](auto& path) { return loadPropertyList(path).isNull(); }},
        {"font", [](auto& path) { return renderText("a", path, 20) == renderText("a", kDefaultFont, 20); }},
        {"effect", [](auto& path) { return Audio::instance().playEffect(path) == Audio::kNoEffect; }},
        {"music",
         [](auto& path) {
             Audio::instance().playMusic(path, true);
             return !Audio::instance().isMusicPlaying();
         }},
    };
    for (const auto& [kind, refuses] : readers) {
        // Three paths for each reader: one that does not exist, an empty file, and one that starts
        // like a PNG and goes on as an unclosed plist. The kind in the name keeps the errors
        // apart.
        for (const std::string& path : {"datas/no-" + kind, writeFile("empty-" + kind, ""),
                                        writeFile("cut-" + kind, "\x89PNG\r\n\x1a\n<plist><dict>")}) {
            EXPECT_TRUE(refuses(path)) << path;
            expectError(path);
        }
    }

    // Well-formed XML, but a value without a key makes the whole list null, not just that entry.
    EXPECT_TRUE(loadPropertyList(writeFile("keyless", "<plist><dict><true/></dict></plist>")).isNull());
    expectError("keyless");

    // The last string lacks its closing quote, so its half value must not be taken for the real
    // one.
    KeyValueStore store(writeFile("settings", "\"sound\" \"true\"\n\"UID\" \"12"));
    expectError("settings");
    EXPECT_EQ(store.getString("UID"), "");
}

TEST_F(IoTest, OnlyWebAddressesAreOpened) {
    std::vector<std::string> opened;
    setLinkHandler([&](const std::string& url) { opened.push_back(url); });
    EXPECT_TRUE(openLink("https://example.org/a;b"));
    EXPECT_FALSE(openLink("file:///bin/sh"));
    expectError("file:///bin/sh");
    // The handler refers to the local vector and must be gone before it.
    setLinkHandler({});
    EXPECT_THAT(opened, ElementsAre("https://example.org/a;b"));
}

TEST(BoxTextTest, BreaksIntoLinesOfAReadableWidthWithALongPathAlone) {
    const std::string path = "/home/anne/.local/share/keltra/damaged/server.db";
    const struct {
        std::string text;
        std::size_t width;
        std::string wrapped;
    } cases[] = {
        {"short enough", 60, "short enough"},
        {"one two three four five", 10, "one two\nthree four\nfive"},
        {"kept\nbreaks\n\nand gaps", 60, "kept\nbreaks\n\nand gaps"},
        {"the saved game " + path + " cannot be read", 60, "the saved game\n" + path + "\ncannot be read"},
        {"a wordlongerthanthewidth b", 10, "a\nwordlongerthanthewidth\nb"},
        {"spaces  between", 60, "spaces between"},
    };
    for (const auto& [text, width, wrapped] : cases) EXPECT_EQ(wrapForBox(text, width), wrapped) << text;
}

// Uses the default width. Joining the lines with single spaces has to give back the text, which
// proves that no word was cut or lost; this works because the text itself has no breaks or double
// spaces.
TEST(BoxTextTest, NoLineOfTheDamagedSaveBoxIsWiderThanTheWidth) {
    const std::string text =
        "the saved game /home/anne/.local/share/keltra/server.db cannot be read or written, and is left as "
        "it "
        "is: file is not a database";
    std::istringstream lines(wrapForBox(text));
    std::string line, joined;
    while (std::getline(lines, line)) {
        EXPECT_LE(line.size(), kBoxLineWidth) << line;
        joined += (joined.empty() ? "" : " ") + line;
    }
    EXPECT_EQ(joined, text);
}

}  // namespace
}  // namespace engine
