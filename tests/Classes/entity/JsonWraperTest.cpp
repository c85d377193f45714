/*
 * Checks typed reading and merging of JSON members on a wrapper around a parsed object. One
 * constant record with a member of each kind serves the query tests, and the merge test builds its
 * own pair of objects.
 */
#include "tests/Classes/entity/EntityTest.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Record = JsonWraper<Entity>;

class JsonWraperTest : public EntityTest {
protected:
    const Record record{parsed(
        "{'int': 7, 'real': -2.9, 'zero': 0.0, 'big': 4294967295, 'long': 123456789012.5, 'text': '12', "
        "'yes': true, 'null': null, 'list': [1]}")};
};

TEST_F(JsonWraperTest, ConvertsBetweenNumbersAndToText) {
    EXPECT_EQ(record.queryInt("real"), -2);
    // 4294967295 is 2^32 - 1, which wraps to -1 as a signed 32-bit number, while queryStr below
    // keeps the unsigned value.
    EXPECT_EQ(record.queryInt("big"), -1);
    EXPECT_EQ(record.queryFloat("int"), 7.0f);
    EXPECT_TRUE(record.queryBool("real"));
    // Zero is a present value, so the default of true is not used.
    EXPECT_FALSE(record.queryBool("zero", true));
    EXPECT_EQ(record.queryStr("big"), "4294967295");
    EXPECT_EQ(record.queryStr("real"), "-2.900000");
    EXPECT_EQ(record.queryStr("long"), "123456789012.50");
}

TEST_F(JsonWraperTest, ADefaultStandsInForAMissingMemberOnly) {
    // A null member counts as absent, and giving a default keeps the query silent.
    EXPECT_EQ(record.queryInt("null", 7), 7);
    EXPECT_EQ(record.queryStr("absent", "none"), "none");
    EXPECT_TRUE(Record().queryBool("absent", true));
    EXPECT_THAT(takeReports(), IsEmpty());

    EXPECT_EQ(record.queryInt("null"), 0);
    // A member of the wrong type yields the zero value of the asked type, not the default, and is
    // reported.
    EXPECT_EQ(record.queryInt("text", 7), 0);
    EXPECT_EQ(record.queryStr("yes", "none"), "");
    EXPECT_FALSE(record.queryBool("list", true));
    EXPECT_EQ(record.queryFloat("yes"), 0.0f);
    EXPECT_THAT(takeReports(),
                ElementsAre("key 'null' is not exist!", "error value type of key 'text'!",
                            "error value type of key 'yes'!", "error value type of key 'list'!",
                            "error value type of key 'yes'!"));
}

TEST_F(JsonWraperTest, MergeAddsMembersAndUpdateOnlyReplacesThem) {
    const Json::Value old = parsed("{'a': {'y': 2}, 'c': 3, 'd': null}");
    const Json::Value news = parsed("{'a': {'x': 1}, 'b': 5, 'c': null, 'd': 4}");

    Record merged(old);
    merged.mergeValue(news);
    // Merging is shallow: 'a' is replaced whole and loses 'y', and a null overwrites 'c'.
    EXPECT_EQ(merged.m_json, news);

    Record updated(old);
    updated.updateValue(news);
    updated.updateValue("no object");
    // 'b' is not added, and 'd' stays null because a null member counts as absent here too. The
    // text passed last is no object and changes nothing.
    EXPECT_EQ(updated.m_json, parsed("{'a': {'x': 1}, 'c': null, 'd': null}"));
}

}  // namespace
