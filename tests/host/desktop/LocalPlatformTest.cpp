// The desktop's stand-in for the platform: the token that it keeps in the profile.
#include <filesystem>

#include "host/desktop/LocalPlatform.h"
#include "tests/support/ServicesTest.h"

namespace {

using testing::MatchesRegex;

constexpr const char* kToken = "0123456789abcdef0123456789abcdef";

// Each LocalPlatform made in these tests reads the profile folder afresh, so constructing another
// one plays the part of a later start of the game.
class LocalPlatformTest : public ServicesTest {
protected:
    static std::string path(const std::string& name) { return engine::files::writablePath() + name; }
    static bool exists(const std::string& name) { return std::filesystem::exists(path(name)); }
    static std::string contents(const std::string& name) {
        return engine::files::read(path(name)).value_or("");
    }
};

TEST_F(LocalPlatformTest, TheFirstStartMakesATokenThatLaterStartsKeep) {
    const std::string made = LocalPlatform("anne").token();
    EXPECT_THAT(made, MatchesRegex("[0-9a-f]{32}"));
    EXPECT_EQ(contents("platform.token"), made);

    // A database in the profile marks it as played in. That must not matter while the token is
    // good.
    writeFile("server.db", "a saved game");
    EXPECT_EQ(LocalPlatform("anne").token(), made);
    writeFile("platform.token", std::string(kToken) + "\n");
    EXPECT_EQ(LocalPlatform("anne").token(), kToken) << "An editor's line break is not part of it.";
}

TEST_F(LocalPlatformTest, AfterTheFirstStartABadTokenIsKeptAsideAndNotReplaced) {
    // Each case pairs a file that shows earlier play with the token found beside it, where nullptr
    // means that no token file is written. Either trace is enough to make the start a later one.
    const std::pair<const char*, const char*> cases[] = {{"server.db", nullptr},
                                                         {"settings.txt", ""},
                                                         {"server.db", "0123\n"},
                                                         {"server.db", "\x01\xff garbage"}};
    for (const auto& [trace, bad] : cases) {
        // An empty profile for each case leaves one trace only, and keeps the name
        // platform.token.damaged free for the token of that case.
        std::filesystem::remove_all(engine::files::profileFolder());
        writeFile(trace, "played here");
        if (bad) writeFile("platform.token", bad);

        const LocalPlatform platform("anne");
        EXPECT_EQ(platform.token(), "") << trace;
        EXPECT_EQ(platform.keptToken().file, path("platform.token"));
        EXPECT_FALSE(exists("platform.token")) << "Nothing takes its place.";
        if (bad) {
            EXPECT_EQ(platform.keptToken().damagedFile, path("platform.token.damaged"));
            EXPECT_EQ(contents("platform.token.damaged"), bad);
        } else {
            EXPECT_EQ(platform.keptToken().damagedFile, "") << "A missing token is only missing.";
        }
    }

    // The last case has left its trace and its platform.token.damaged behind. The second damaged
    // token therefore gets a number instead of overwriting the first.
    writeFile("platform.token", "damaged again");
    EXPECT_EQ(LocalPlatform("anne").keptToken().damagedFile, path("platform.token.damaged-2"));
    EXPECT_EQ(contents("platform.token.damaged-2"), "damaged again");
}

TEST_F(LocalPlatformTest, AtTheFirstStartADamagedTokenIsKeptAsideAndReplaced) {
    // No database or settings lie beside the token, and the token file alone does not count as
    // earlier play. So a new token is made, while the old file is still kept under its other name.
    writeFile("platform.token", "");
    const LocalPlatform platform("anne");
    EXPECT_THAT(platform.token(), MatchesRegex("[0-9a-f]{32}"));
    EXPECT_EQ(contents("platform.token"), platform.token());
    EXPECT_TRUE(exists("platform.token.damaged"));
}

}  // namespace
