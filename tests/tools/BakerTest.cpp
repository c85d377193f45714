// Runs the baker as a program on small content folders, and reads its results with the engine.
#include <gmock/gmock.h>
#include <json/json.h>

#include <filesystem>
#include <fstream>
#include <map>

#include "engine/io/PropertyList.h"
#include "engine/scene/ParticleRecipe.h"
#include "engine/scene/SpriteFrame.h"
#include "tests/support/EngineTest.h"

namespace {

namespace fs = std::filesystem;
using engine::Bitmap;
using engine::Pixel;
using testing::HasSubstr;

constexpr Pixel kRed{255, 0, 0, 255};
constexpr Pixel kBlue{0, 0, 255, 255};
constexpr Pixel kClear{};

Json::Value json(const std::string& text) {
    Json::Value value;
    std::istringstream(text) >> value;
    return value;
}

// Each test writes sources under content with source(), runs the baker with bake(), and reads the
// results under datas through baked(), table() or frame(). All paths hang on m_folder, which SetUp
// must fill first.
class BakerTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // Writing an empty log is a way to learn the test's own folder, and lets log() be read
        // before the first bake.
        m_folder = fs::path(writeFile("log", "")).parent_path();
        // The colours red and blue and the template fill, which the pictures in the tests below
        // are drawn with. Its colour is red unless a picture says otherwise.
        source("common/look.art", R"(let red=#f00 blue=#00f
define fill color=red <rect width="{w}" height="{h}" fill="{color}"/>)");
    }

    // Writing to a path a second time replaces the file, which the tests of repeated bakes rely
    // on.
    void source(const std::string& path, const std::string& text) {
        fs::create_directories((m_folder / "content" / path).parent_path());
        std::ofstream(m_folder / "content" / path) << text;
    }

    bool bake(const std::string& arguments = "") {
        // The baker is expected beside the test program, which Linux names through this link,
        // whatever folder the tests are started from.
        const fs::path baker = fs::read_symlink("/proc/self/exe").replace_filename("keltra-bake");
        // The shell changes the folder for itself alone, so the test's own working folder stays as
        // it was. Output and errors both go to log, which each run overwrites.
        const std::string command = "cd '" + m_folder.string() + "' && '" + baker.string() +
                                    "' --out datas --cache cache " + arguments + " > log 2>&1";
        return std::system(command.c_str()) == 0;
    }

    std::string baked(const std::string& path) const { return m_folder / "datas" / path; }
    std::string log() const { return read(m_folder / "log"); }
    Json::Value table(const std::string& name) const { return json(read(baked("json/" + name + ".json"))); }

    // Reads bytes unchanged, as the Ogg test needs. A file that cannot be opened gives an empty
    // string.
    static std::string read(const fs::path& path) {
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }

    // A frame cut out of its sheet; empty when the sheet does not have it.
    Bitmap frame(const std::string& sheet, const std::string& name) const {
        const engine::Value plist = engine::loadPropertyList(baked(sheet + ".plist"));
        if (!plist["frames"].has(name)) return {};
        const std::vector<float> rect = plist["frames"][name]["frame"].asNumbers(4);
        // The sheet names its texture relative to its own folder, so the file name is swapped in
        // the sheet's path.
        const fs::path texture =
            fs::path(baked(sheet)).replace_filename(plist["metadata"]["textureFileName"].asString());
        Bitmap cut(rect[2], rect[3]);
        // The rectangle holds left, top, width and height; the last two have already sized the
        // cut.
        cut.copy(Bitmap::load(texture.string()).value(), rect[0], rect[1], cut.width(), cut.height(), 0, 0);
        return cut;
    }

    // Counts files at any depth and leaves out folders. The cache folder must exist, or the
    // iterator throws.
    size_t cachedCount() const {
        return std::ranges::count_if(
            fs::recursive_directory_iterator(m_folder / "cache"),
            [](const fs::directory_entry& entry) { return entry.is_regular_file(); });
    }

    fs::path m_folder;
};

TEST_F(BakerTest, MergesTheTablesAndTextsOfAllFeatures) {
    source("a/tables/items.json", R"({"1": {"name": "Rum"}})");
    // Row 1 is blank after its key, so it keeps the name from the JSON file and gets the price
    // from the header's formula, 1 * 10 + 2 * 3 = 16. The row 2..3 stands for two rows: key 2 has
    // price 26 and fails the test for more than 30, giving -1, while key 3 has 36 and gives 18.
    // The dot in bonus.atk makes a nested object, and the quotes keep 7 a string.
    source("b/tables/items.table", R"(key | name | price={key * 10 + 2 * 3} | bonus.atk | drops
1
2..3 | "7" | | {price > 30 && key != 9 ? price / 2 : -1} | [{"id": {key}}])");
    // The value starts after the first equals sign, so later ones belong to the text. The file
    // holds a backslash and an n, which the baker turns into a line break.
    source("a/texts.txt", "# A comment\nhello = Ahoy = hello,\\n*tag1*!");
    source("b/texts.txt", "level = \"Level: \"");
    // Goes into a table of its own, so hello does not clash with the one in texts.txt.
    source("b/messages.txt", "hello = Another table");
    source("b/files/net.json", "as it is");
    ASSERT_TRUE(bake()) << log();

    EXPECT_EQ(table("items"), json(R"({"1": {"name": "Rum", "price": 16},
        "2": {"name": "7", "price": 26, "bonus": {"atk": -1}, "drops": [{"id": 2}]},
        "3": {"name": "7", "price": 36, "bonus": {"atk": 18}, "drops": [{"id": 3}]}})"));
    EXPECT_EQ(table("text"), json(R"({"hello": "Ahoy = hello,\n*tag1*!", "level": "Level: "})"));
    EXPECT_EQ(table("message_box"), json(R"({"hello": "Another table"})"));
    EXPECT_EQ(read(baked("net.json")), "as it is");
}

TEST_F(BakerTest, NestsLayoutsByIndent) {
    // The two spaces before button make it a child of panel, and title, without them, is a sibling
    // again. The picture all_ok gains its .png, while the nine-piece name stays a prefix.
    source("a/layouts/shop.layout",
           "nine panel all_di6_ 70x40\n  button ok all_ok 5,6 hidden\ntext title \"Hi there\" brown_1 20");
    ASSERT_TRUE(bake()) << log();
    EXPECT_EQ(json(read(baked("ui/shop.tui")))["children"], json(R"([
        {"type": "SpliceImage", "name": "panel", "image": "all_di6_", "ptype": -1, "size": [70, 40],
         "anchor": [50, 50], "state": 36, "children": [
            {"type": "Button", "name": "ok", "image": "all_ok.png", "pos": [5, 6], "anchor": [50, 50], "state": 33}]},
        {"type": "FontText", "name": "title", "text": "Hi there", "key": "brown_1", "fontsize": 20,
         "anchor": [50, 50], "state": 36}])"));
}

TEST_F(BakerTest, NamesTheFileAndSubjectOfAMistake) {
    source("a/texts.txt", "hello = Ahoy");
    source("a/a.art", "flag 4x4 fill");
    // Each case adds one faulty file to feature b beside the sound files of feature a, and expects
    // its message somewhere in the log. The duplicates must name both places.
    const struct {
        const char *path, *text, *message;
    } mistakes[] = {
        {"b/texts.txt", "\nhello = Again", "b/texts.txt:2: text/hello is already defined in a/texts.txt:1"},
        {"b/items.json", R"({"1": 1, "1": 2})", "b/items.json: bad JSON"},
        {"b/b.art", "flag 4x4 fill", "b/b.art:1: flag.png is already defined in a/a.art:1"},
        {"b/b.art", "sail 4x4 flil", "b/b.art:1: sail: unknown template 'flil'"},
        {"b/b.art", "sail 4x4 fill colour=red", "sail: 'fill' has no parameter 'colour'"},
        {"b/b.art", "sail 4x4 fill mauve", "sail: 'mauve' is not a colour"},
        {"b/b.art", "sail 4x4 fill x={left}", "sail: unknown name 'left'"},
        {"b/b.art", "sail fill", "sail: a size"},
        {"b/b.art", "sail 4x4 <g>", "sail: bad SVG"},
        {"b/b.art", "sail 4x4 =sail", "sail: a template or picture uses itself"},
        {"b/b.art", "../sail.png 4x4 fill", "outside the baked folder"},
        {"b/b.art", "animations b.xml\nanim wave use=gone", "b/b.art:2: wave: unknown frame gone.png"},
        {"b/b.score", "flute H4", "b/b.score:1: 'H4' is no note"},
        {"b/notes.doc", "", "b/notes.doc: no format"},
    };
    for (const auto& mistake : mistakes) {
        source(mistake.path, mistake.text);
        EXPECT_FALSE(bake()) << mistake.text;
        EXPECT_THAT(log(), HasSubstr(mistake.message));
        // Clears feature b, as a mistake left behind would make the next bake fail for the wrong
        // reason.
        fs::remove_all(m_folder / "content/b");
    }
}

TEST_F(BakerTest, PlacesLayersAndFillsASheetFromSeveralFeatures) {
    // Both spellings of the sheet's path mean one sheet, so gather lists it once. The size of 50%
    // comes out as 2 x 2, half the height of 4 in both directions, and right=0 bottom=0 put it at
    // column 6, row 2.
    source("a/a.art",
           "sheet datas/picture/both.plist\nflag 8x4 fill w=2 x=0 + fill blue size=50% right=0 bottom=0");
    // The name mirrored takes its size from flag, and the dots take theirs from the default line.
    // The list in braces makes one picture per colour, dot_red and dot_blue.
    source("b/b.art", "sheet picture/both\nmirrored =flag flip=x\ndefault 2x2 fill\ndot_{c=red,blue} {c}");
    ASSERT_TRUE(bake()) << log();

    Bitmap flag(8, 4);
    flag.copy(Bitmap(2, 4, kRed), 0, 0);
    flag.copy(Bitmap(2, 2, kBlue), 6, 2);
    EXPECT_EQ(frame("picture/both", "flag.png"), flag);
    // Column 0 of the mirrored picture is column 7 of flag, where the blue square lies.
    EXPECT_EQ(frame("picture/both", "mirrored.png").at(0, 3), kBlue);
    EXPECT_EQ(frame("picture/both", "dot_blue.png"), Bitmap(2, 2, kBlue));
    EXPECT_EQ(table("gather"), json(R"(["datas/picture/both.plist"])"));
}

TEST_F(BakerTest, KeepsALongCaptionInsideItsPictureAndDrawsEmojiInColour) {
    source("a/a.art", R"(words 60x30 <lettering text="Far too long a caption" font="40" face="Vollkorn Bold"
    align="centre" padding="2" fill="red"/>
apple 32x32 <emojiImage glyph="🍎"/>)");
    ASSERT_TRUE(bake()) << log();

    const Bitmap words = frame("picture/ui/a/a", "words.png");
    // A column has ink when its alpha values add up to more than nothing.
    const auto hasInk = [&](int x) {
        int alpha = 0;
        for (int y = 0; y < words.height(); ++y) alpha += words.at(x, y).a;
        return alpha > 0;
    };
    // The outermost columns must stay empty, and columns 3 and 56, just inside the padding of 2,
    // must not: the caption shrinks to fit, but no further than needed.
    EXPECT_FALSE(hasInk(0) || hasInk(59));
    EXPECT_TRUE(hasInk(3) && hasInk(56));
    const Pixel apple = frame("picture/ui/a/a", "apple.png").at(16, 20);
    // An emoji drawn in one flat grey or black would have equal red and green here.
    EXPECT_GT(apple.r, apple.g + 100);
}

// A pointer should leave a caption drawn in a picture readable: the sheet tells where its letters stand, and
// of a picture without one tells nothing.
TEST_F(BakerTest, TellsWhereAPictureDrawsItsWords) {
    source("a/a.art", R"(define tag text=Hi
    <lettering text="{text}" font="20" face="Vollkorn Bold" align="centre" padding="0" fill="blue"/>
label 80x40 fill + tag x=40 y=0 w=40 h=20
plain 20x20 fill)");
    ASSERT_TRUE(bake()) << log();
    engine::SpriteFrameCache& frames = engine::SpriteFrameCache::instance();
    // The frames are looked up by name in a shared cache, so the sheet is taken out again at the
    // end of the test.
    ASSERT_TRUE(frames.addSheet(baked("picture/ui/a/a.plist")));
    const engine::Rect words = frames.find("label.png")->getWords();
    // In points from the picture's bottom left: inside the caption's box, the top right quarter.
    EXPECT_GE(words.minX(), 40);
    EXPECT_LE(words.maxX(), 80);
    EXPECT_GE(words.minY(), 20);
    EXPECT_LE(words.maxY(), 40);
    // Keeps a mere sliver inside the box from passing the four checks above.
    EXPECT_GT(words.size.width, 5);
    EXPECT_GT(words.size.height, 5);
    EXPECT_TRUE(frames.find("plain.png")->getWords().size.empty());
    frames.removeSheet(baked("picture/ui/a/a.plist"));
}

// A drawing that only other pictures show takes no room in a sheet, which the game would decode for nothing.
TEST_F(BakerTest, DrawsASampleIntoThePicturesThatShowItAndIntoNoSheet) {
    // The line samples covers dot, and the sheet line after it starts pictures that are kept. The
    // button is red with the dot laid over its right half.
    source("a/a.art", "samples\ndot 2x2 fill blue\nsheet picture/a/a\nbutton 4x2 fill red + =dot x=2 w=2");
    ASSERT_TRUE(bake()) << log();
    Bitmap button(4, 2, kRed);
    button.copy(Bitmap(2, 2, kBlue), 2, 0);
    EXPECT_EQ(frame("picture/a/a", "button.png"), button);
    // Here frame() gives an empty bitmap because the sheet has no such name.
    EXPECT_TRUE(frame("picture/a/a", "dot.png").empty());
}

TEST_F(BakerTest, CutsStretchablePieces) {
    // Corners of 3 leave 10 - 6 = 4 by 8 - 6 = 2 for the middle piece, and the blue square fills
    // the top right corner exactly. The bar is cut into pieces 3 wide, and its fill starts at x=3,
    // so the first piece is clear and the second red.
    source("a/a.art",
           "nine box_ 10x8 corner=3 fill + fill blue size=3 right=0 y=0\nthree bar_ 9x2 names=cap,mid, fill "
           "x=3");
    ASSERT_TRUE(bake()) << log();
    const std::string sheet = "picture/ui/splice/splice";
    EXPECT_EQ(frame(sheet, "box_youshang.png"), Bitmap(3, 3, kBlue));
    EXPECT_EQ(frame(sheet, "box_zhong.png"), Bitmap(4, 2, kRed));
    EXPECT_EQ(frame(sheet, "bar_cap.png"), Bitmap(3, 2, kClear));
    EXPECT_EQ(frame(sheet, "bar_mid.png"), Bitmap(3, 2, kRed));
}

TEST_F(BakerTest, GivesAFullSheetFurtherPages) {
    source("a/a.art",
           "tall_{n=1..2} 2x4000 fill\nwide_{n=1..2} 4000x50 fill\nwider 4000x2 fill\ntaller 100x4000 fill");
    ASSERT_TRUE(bake()) << log();
    const Json::Value sheets = table("gather");
    ASSERT_EQ(sheets.size(), 1u);
    // The names in gather already begin with datas, so they are joined to m_folder and not passed
    // to baked().
    const std::string firstPage = m_folder / sheets[0].asString();
    // Fewer than the six pictures on the first page means the rest had to go to further pages.
    EXPECT_LT(engine::loadPropertyList(firstPage)["frames"].asDictionary().size(), 6u);

    auto& cache = engine::SpriteFrameCache::instance();
    // Adding the first page alone must bring in the others too, since gather lists no more than
    // that one.
    ASSERT_TRUE(cache.addSheet(firstPage));
    for (const std::string name : {"tall_1", "tall_2", "wide_1", "wide_2", "wider", "taller"}) {
        EXPECT_TRUE(cache.find(name + ".png")) << name;
    }
}

TEST_F(BakerTest, WritesAnimationsAndParticles) {
    // With two frames, t is 0 and then 0.5, so the bar of width 2 starts at 0 and then at 2.
    // Column 3 is therefore clear in the first frame and red in the second.
    source("a/a.art", R"(animations datas/fx/fx.xml
anim slide 4x1 frames=2 delay=.25 flip=x fill x={t*4} w=2
particles datas/fx/dust.plist count=7 life=2~.5 gravity=0,-9 color=blue fill)");
    ASSERT_TRUE(bake()) << log();

    const std::string xml = read(baked("fx/fx.xml"));
    // The flip is written into the XML and not drawn into the frames; otherwise column 3 of the
    // first frame would be red.
    for (const char* part : {"<plist>fx_frames.plist<", "<name>slide<", "<delay>0.25<", "<flipX>true<",
                             "<spriteFrame>slide_f1.png<"}) {
        EXPECT_THAT(xml, HasSubstr(part));
    }
    EXPECT_EQ(frame("fx/fx_frames", "slide_f0.png").at(3, 0), kClear);
    EXPECT_EQ(frame("fx/fx_frames", "slide_f1.png").at(3, 0), kRed);
    // Sheets of animation frames are not listed in gather.
    EXPECT_TRUE(table("gather").empty());

    const auto dust = engine::ParticleRecipe::load(baked("fx/dust.plist"));
    EXPECT_TRUE(dust.texture);
    EXPECT_EQ(dust.maxParticles, 7);
    // In life=2~.5 the part after the tilde is the variance.
    EXPECT_EQ(dust.life.variance, 0.5f);
    EXPECT_EQ(dust.gravity.y, -9);
}

TEST_F(BakerTest, KeepsEachAnimationWholeOnPagesOfModestSize) {
    source("a/a.art", R"(animations datas/fx/fx.xml
anim small 10x10 frames=2 delay=.1 fill
anim big 400x400 frames=4 delay=.1 fill
anim bigger 400x400 frames=5 delay=.1 fill color=blue)");
    ASSERT_TRUE(bake()) << log();

    const engine::Value first = engine::loadPropertyList(baked("fx/fx_frames.plist"));
    // Maps each frame's name to the page it was found on, so the checks below can compare pages
    // without knowing positions.
    std::map<std::string, int> pageOf;
    int page = 0;
    for (const engine::Value& plist : {first, engine::loadPropertyList(baked("fx/fx_frames_page2.plist"))}) {
        for (const auto& [name, entry] : plist["frames"].asDictionary()) pageOf[name] = page;
        ++page;
    }
    EXPECT_EQ(first["metadata"]["pages"].asArray().size(), 1u);
    // 2 + 4 + 5 frames: none is lost or left out when the sheet is split.
    EXPECT_EQ(pageOf.size(), 11u);
    EXPECT_EQ(pageOf["small_f1.png"], pageOf["big_f0.png"]);
    EXPECT_EQ(pageOf["big_f0.png"], pageOf["big_f3.png"]);
    // The five large frames move to the second page together, though the first page belongs to the
    // same XML.
    EXPECT_NE(pageOf["big_f3.png"], pageOf["bigger_f0.png"]);
    EXPECT_EQ(pageOf["bigger_f0.png"], pageOf["bigger_f4.png"]);
}

TEST_F(BakerTest, MakesALoopExactlyAsLongAsItsScore) {
    // The flute plays 3 beats and rests for 1. At 120 beats a minute, 4 beats last 2 seconds,
    // which is 88200 samples at 44100 a second.
    source("a/sound/tune.score", "tempo 120\nloop\nchords C:2 G7\nharp 1:.5 2\nflute E5:3 -:1");
    ASSERT_TRUE(bake()) << log();
    // The last page of an Ogg stream carries the number of samples.
    const std::string ogg = read(baked("sound/tune.ogg"));
    std::int64_t samples = 0;
    // In an Ogg page header the 64-bit position follows the four letters, a version byte and a
    // flag byte, hence the 6. It is stored low byte first and copied as it stands, so this needs a
    // little-endian machine.
    ogg.copy(reinterpret_cast<char*>(&samples), sizeof samples, ogg.rfind("OggS") + 6);
    EXPECT_EQ(samples, 2 * 44100);
}

TEST_F(BakerTest, RedoesOnlyWhatChangedAndRemovesWhatIsGone) {
    source("a/svg/flag.svg", R"(<svg><fill color="red"/></svg>)");
    source("a/a.art", "one 2x2 flag\ntwo 3x3 fill\ndatas/back.jpg 8x8 fill");
    ASSERT_TRUE(bake()) << log();
    ASSERT_TRUE(Bitmap::load(baked("back.jpg")));
    ASSERT_TRUE(bake());
    // A bake with nothing to do succeeds and prints nothing.
    EXPECT_EQ(log(), "");

    // The drawing is a template that picture one uses, so changing it must redraw one although its
    // own line is the same. The jpg loses its line, so its baked file must go.
    source("a/svg/flag.svg", R"(<svg><fill color="blue"/></svg>)");
    source("a/a.art", "one 2x2 flag\ntwo 3x3 fill");
    ASSERT_TRUE(bake());
    EXPECT_THAT(log(), HasSubstr("Baked 1 files"));
    EXPECT_EQ(cachedCount(), 4u);
    EXPECT_EQ(frame("picture/ui/a/a", "one.png"), Bitmap(2, 2, kBlue));
    EXPECT_FALSE(fs::exists(baked("back.jpg")));

    // No source has changed here; a missing result alone must be enough to have it written again.
    fs::remove(baked("picture/ui/a/a.png"));
    ASSERT_TRUE(bake());
    EXPECT_TRUE(fs::exists(baked("picture/ui/a/a.png")));
}

TEST_F(BakerTest, DrawsOnlyWhatAContactSheetShows) {
    // The first picture uses an unknown template, which would stop a full bake. It does no harm
    // here because the pattern does not select it. The two flags are samples and can be shown all
    // the same.
    source("a/a.art", "broken 4x4 unknown\nsamples\nflag_{n=1..2} 40x40 fill {pick(i, red, blue)}");
    ASSERT_TRUE(bake("--show 'flag_*' --to contact.png")) << log();
    EXPECT_EQ(cachedCount(), 2u);
    // The pixel lies in the first flag, for which pick chooses red.
    EXPECT_EQ(Bitmap::load((m_folder / "contact.png").string()).value().at(30, 30), kRed);
    // Showing pictures writes the contact sheet and fills the cache, but makes no datas folder.
    EXPECT_FALSE(fs::exists(baked("")));
}

}  // namespace
