/*
 * Checks the lenient reading of JSON values and the two cached readers for JSON and XML resources.
 * The first tests work on parsed text alone; those on the Readers fixture write files into the
 * scratch profile, open them through the singletons and compare the logged reports. Bad input is
 * expected to give empty or zero values and a report, not a failure of the caller.
 */
#include "tarsex/serializers/JsonAccess.h"
#include "tarsex/serializers/JsonReader.h"
#include "tarsex/serializers/SimpleTinyXML.h"
#include "tests/support/ServicesTest.h"

using namespace testing;

namespace {

Json::Value parsed(const std::string& text) {
    Json::Value value;
    EXPECT_TRUE(json::parse(text, value)) << text;
    return value;
}

TEST(JsonAccess, ReadsEveryTypeAsEveryOther) {
    // Each row holds a JSON text and its reading as int, float, bool and string. Fractions are cut
    // towards zero, so -2.5 gives -2; 4294967295 wraps to -1, while 1e30 gives 0. Its string form
    // ends after 15 characters. An empty array is false, an object with a member is true.
    const std::tuple<const char*, int, float, bool, const char*> cases[] = {
        {"null", 0, 0, false, ""},
        {"true", 1, 1, true, "true"},
        {"-7", -7, -7, true, "-7"},
        {"4294967295", -1, 4294967295.0f, true, "4294967295"},
        {"-2.5", -2, -2.5f, true, "-2.500000"},
        {"1e30", 0, 1e30f, true, "100000000000000"},
        {R"("12.5 knots")", 12, 12.5f, true, "12.5 knots"},
        {R"("")", 0, 0, false, ""},
        {"[]", 0, 0, false, ""},
        {R"({"a":1})", 0, 0, true, ""},
    };
    for (const auto& [text, integer, real, flag, string] : cases) {
        SCOPED_TRACE(text);
        const Json::Value value = parsed(text);
        EXPECT_EQ(json::asInt(value), integer);
        EXPECT_EQ(json::asFloat(value), real);
        EXPECT_EQ(json::asBool(value), flag);
        EXPECT_EQ(json::asString(value), string);
        EXPECT_FALSE(json::has(value, "x", 0));
        EXPECT_FALSE(json::has(value, 0, "x"));
    }
}

TEST(JsonAccess, FollowsPathsWithoutInserting) {
    Json::Value value = parsed(R"({"ships":[{"hp":5}], "10":"ten"})");
    // A copy taken before the reads, since looking up a missing member must not add it to the
    // value.
    const Json::Value before = value;
    EXPECT_EQ(json::asInt(value, "ships", 0, "hp"), 5);
    // A number used on an object is looked up as the key "10", not as a position.
    EXPECT_EQ(json::asString(value, 10), "ten");
    EXPECT_FALSE(json::has(value, "ships", -1));
    EXPECT_FALSE(json::has(value, "ships", 1));
    EXPECT_EQ(json::size(value, "10"), 0);
    EXPECT_EQ(value, before);
    // Unlike the reading functions, edit() may change the value: the string "ten" gives way to an
    // object that can hold "x".
    json::edit(json::edit(value, "10"), "x") = 1;
    EXPECT_EQ(json::asInt(value, "10", "x"), 1);
}

TEST(JsonVectors, TakeNumbersOnly) {
    EXPECT_TRUE(JsonValueEx(parsed("[1, 2.5]")).isVector2());
    // Rejected for a wrong length, a string, a bool, and an object in place of an array.
    for (const char* text : {"[1,2,3]", R"(["1",2])", "[true,2]", R"({"a":1,"b":2})"}) {
        EXPECT_FALSE(JsonValueEx(parsed(text)).isVector2()) << text;
    }
    // Reading is more lenient than the type check: the string "9" and the missing fourth element
    // become 0, and the numbers before them are kept.
    EXPECT_EQ(JsonValueEx(parsed(R"([-3, 4.5, "9"])")).asVector4(), (vek::TVector4<float>{-3, 4.5f, 0, 0}));
    EXPECT_EQ(JsonValueEx(parsed("7")).asVector2(), GxVector2<float>{});
}

class Readers : public ServicesTest {
protected:
    void SetUp() override {
        ServicesTest::SetUp();
        // Has to follow the base SetUp(), which creates the profile folder used as the root here.
        useScratchResources();
    }
};

TEST_F(Readers, JsonIsCachedByItsExactPathUntilPurged) {
    JsonReader& reader = *JsonReader::instance();
    // The text ends in a comment, which the reader has to accept.
    writeFile("d/x.json", "[1] // first");
    const JsonValueEx* first = reader.open("d/x.json");
    writeFile("d/x.json", "[2]");
    // The file now holds [2], but the cached value is returned until purge() drops it.
    EXPECT_EQ(reader.open("d/x.json"), first);
    EXPECT_EQ(json::asInt(*first, 0), 1);
    // The path is not normalized, so the doubled slash makes another cache entry, read from the
    // file as it is now.
    EXPECT_EQ(json::asInt(*reader.open("d//x.json"), 0), 2);
    EXPECT_TRUE(reader.purge("d/x.json"));
    EXPECT_FALSE(reader.purge("d/x.json"));
    EXPECT_EQ(json::asInt(*reader.open("d/x.json"), 0), 2);
}

TEST_F(Readers, BadJsonIsReportedOnceAndReadsAsEmpty) {
    JsonReader& reader = *JsonReader::instance();
    EXPECT_TRUE(reader.open("none.json")->isNull());
    // The failure is cached as well: the second open() adds no report.
    reader.open("none.json");
    EXPECT_THAT(takeReports(), ElementsAre("json resource file 'none.json' is not exist."));
    // Text that breaks off, an empty file, and arrays nested 5000 deep.
    for (const std::string& text : {std::string(R"({"a":1,"b":)"), std::string(), std::string(5000, '[')}) {
        writeFile("bad.json", text);
        EXPECT_TRUE(reader.open("bad.json")->isNull());
        EXPECT_THAT(takeReports(), ElementsAre("invalid json resource file 'bad.json'."));
        // Without this the next text would be answered from the cache and give no report.
        reader.purgeAll();
    }
}

TEST_F(Readers, XmlSectionsReadTypedValues) {
    writeFile(
        "d/x.xml",
        "<r><s>  a  b </s><i> -12 </i><f>2.5</f><v>1, 2,\t3</v><a><c/><b><i>1</i></b><b><i>2</i></b></a>"
        "<no1>FALSE</no1><no2>00</no2><no3/><yes1>12</yes1><yes2>no</yes2></r>");
    const SimpleTinyXMLSection& root = SimpleTinyXML::instance()->open("d//x.xml");
    // The XML cache, unlike the JSON one, treats different spellings of a path as the same file;
    // the purge at the end even uses a backslash.
    EXPECT_EQ(&SimpleTinyXML::instance()->open("d/x.xml"), &root);
    // Only the outer blanks are trimmed; the two between a and b stay.
    EXPECT_EQ(root.readString("s"), "a  b");
    EXPECT_EQ(root.readUntrimString("s"), "  a  b ");
    EXPECT_EQ(root.readInt("i"), -12);
    EXPECT_EQ(root.readFloat("f"), 2.5f);
    EXPECT_EQ(root.readVector3("v"), (vek::TVector3<float>{1, 2, 3}));
    // FALSE in capitals, 00 and an empty tag read as false. Other text is true, even the word "no"
    // in yes2.
    for (const std::string key : {"no1", "no2", "no3", "yes1", "yes2"}) {
        EXPECT_EQ(root.readBool(key), key.starts_with("yes")) << key;
    }
    // The path finds the first b, and next() moves on to its sibling, whose i is 2.
    EXPECT_EQ(root["a/b"].next("b").readInt("i"), 2);
    // A path that leads nowhere gives a null section and no report, which the next check confirms.
    EXPECT_TRUE(root["a/x/y"].isNull());
    EXPECT_THAT(takeReports(), IsEmpty());

    // Three numbers do not make a Vector4: the result is all zeros, not a partly filled vector.
    EXPECT_EQ(root.readVector4("v"), vek::TVector4<float>{});
    EXPECT_EQ(root.readInt("gone"), 0);
    EXPECT_THAT(takeReports(), ElementsAre("xml content '1, 2,\t3' of tag 'v' is not a Vector4.",
                                           "'r' does not contain a child node 'gone'"));
    EXPECT_TRUE(SimpleTinyXML::instance()->purge("d\\x.xml"));
}

TEST_F(Readers, BadXmlIsReportedAndGivesANullSection) {
    writeFile("cut.xml", "<r><a>1</a><b");
    writeFile("empty.xml", "<!-- nothing -->");
    const std::pair<const char*, const char*> cases[] = {
        {"none.xml", "xml resource file 'none.xml' is not exist."},
        {"cut.xml", "'cut.xml' is not a valid xml file. error id = "},
        {"empty.xml", "empty xml file: 'empty.xml'"},
    };
    for (const auto& [path, message] : cases) {
        // Reading from the null section is allowed and gives an empty string, but adds a second
        // report after the one about the file.
        EXPECT_EQ(SimpleTinyXML::instance()->open(path).readString("a"), "");
        EXPECT_THAT(takeReports(), ElementsAre(StartsWith(message), "you have accessed a null element."));
    }
}

}  // namespace
