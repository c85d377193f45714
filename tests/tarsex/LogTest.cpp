/*
 * Checks the text that the log writes to its file, and the message boxes and waiting that errors
 * cause. The fixture points the log at a file in the scratch profile, and the tests read that file
 * back after logging.
 */
#include "engine/base/Clock.h"
#include "tests/support/ServicesTest.h"

using namespace testing;

namespace {

// Matches the time, the thread and the caller's file and line; the path before LogTest.cpp may be
// anything.
const std::string kHeading =
    "[0-9]{4}/[0-9]{2}/[0-9]{2} - [0-9]{2}:[0-9]{2}:[0-9]{2}::[0-9]+ \\(thread: "
    "[0-9]+\\)\n[^\n]*LogTest.cpp\\([0-9]+\\)\n";

class LogTest : public ServicesTest {
protected:
    void SetUp() override {
        ServicesTest::SetUp();
        // The file starts with old text, so the tests that match the whole file also prove that
        // init() empties it.
        m_path = writeFile("log.log", "the last run");
        Log::init(m_path);
    }

    std::string contents() const { return engine::files::read(m_path).value(); }

    std::string m_path;
};

TEST_F(LogTest, WritesEntriesWithTheCallersPlaceIntoAnEmptiedFile) {
    Log::info("never written");
    Log::debug("%s has %d ships", std::string("Ann"), 3);
    // Must stay directly below the debug() call, whose line number it works out.
    const int line = __LINE__ - 1;
    Log::warning("storm");
    EXPECT_THAT(contents(),
                MatchesRegex(kHeading + "Debug: Ann has 3 ships\n\n" + kHeading + "Warning: storm\n\n"));
    EXPECT_THAT(contents(), HasSubstr("(" + std::to_string(line) + ")\nDebug"));
}

TEST_F(LogTest, CutsALongMessage) {
    // Of the 500 characters, 101 reach the file.
    Log::debug("%s", std::string(500, 'x'));
    EXPECT_THAT(contents(), EndsWith("Debug: " + std::string(101, 'x') + "\n\n"));
}

TEST_F(LogTest, ErrorsShowABoxAndAssertionsAlsoWait) {
    MockFunction<void(const std::string&, const std::string&)> box;
    engine::setMessageBoxHandler(box.AsStdFunction());
    EXPECT_CALL(box, Call("Error", MatchesRegex(kHeading + "Error: leak\n")));
    EXPECT_CALL(box, Call("Assert Error", MatchesRegex(kHeading + "Assert: sunk 2\n")));
    Log::error("leak");
    EXPECT_EQ(engine::Clock::skippedSleep(), 0);
    Log::assertError("sunk %d", 2);
    // Under stepped time a sleep is added up here instead of being waited for: the error adds
    // nothing, the assertion 10.
    EXPECT_EQ(engine::Clock::skippedSleep(), 10);
    // Also clears the reports, which would otherwise fail the test in TearDown().
    EXPECT_THAT(takeReports(), ElementsAre("leak", "sunk 2"));
}

TEST_F(LogTest, FramesATimeTest) {
    Log::instance()->timeTestEnd(Log::timeTestBegin("shop"));
    EXPECT_THAT(contents(), MatchesRegex("time test begin: -{58}\n" + kHeading +
                                         "tips: shop\nwaste time: [0-9]+\\.[0-9]{6}s\ntest end. -{65}\n\n"));
}

TEST_F(LogTest, KeepsItsFileWhenAnotherCannotBeCreated) {
    // m_path is a file, so nothing can be created beneath it, and the log must go on with the file
    // it has.
    Log::init(m_path + "/impossible");
    Log::debug("still here");
    EXPECT_THAT(contents(), HasSubstr("still here"));
}

}  // namespace
