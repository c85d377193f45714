// The driver itself: journeys are only as good as its taps are real and its failures reliable.
#include <sstream>

#include "Classes/gui/Screen.h"

#include "Classes/Keltra.h"
#include "Classes/res_mgr/Text.h"
#include "engine/base/Clock.h"
#include "engine/input/EditBox.h"
#include "engine/io/Bitmap.h"
#include "engine/io/Files.h"
#include "tarsex/tarsex_gui/common/Desktop.h"
#include "tarsex/tarsex_gui/common/Root.h"
#include "tarsex/tarsex_gui/controls/Button.h"
#include "tarsex/tarsex_gui/controls/FontText.h"
#include "tarsex/tarsex_utils/Log.h"
#include "tarsex/tarsex_utils/TarsexUtils.h"
#include "tests/journeys/Journey.h"
#include "tools/drive/Script.h"

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

namespace {

// The buttons and the edit box of these tests share this picture, so a target by picture alone
// matches both buttons and has to be told apart by `nth` or by text.
constexpr const char* kPicture = "all_error.png";

/// Two buttons with the same picture, the upper one added last.
class PairForm : public gui::Form {
public:
    using Form::Form;

    bool init() override {
        Form::init();
        addButton("Lower deck", {300, 100});
        addButton("Upper deck", {600, 500});
        return true;
    }

    // Captions in the order in which the buttons were clicked; the tests compare the whole list,
    // so a click too many fails them as well.
    std::vector<std::string> clicks;

private:
    // The label is a child of its button and sits at the centre of the button's own area, so a tap
    // aimed at the caption lands on the button. The click handler holds a copy of the caption,
    // since the reference ends with this call.
    void addButton(const std::string& caption, engine::Vec2 place) {
        auto* button = gui::createInst<gui::Button>(getRoot(), utils::getSpriteFrame(kPicture));
        button->setPosition(place);
        button->bindEvtClick(this, [this, caption] { clicks.push_back(caption); });
        auto* label = gui::createInst<FontText>(getRoot(), caption, "white_1");
        label->setPosition(button->getContentSize().centre());
        button->addChild(label);
        addChild(button);
    }
};

// The form is created on whichever root is current, so the blank screen has to be pushed first for
// the pair to stand on a screen of its own.
PairForm& openPairForm(drive::Driver& driver) {
    driver.abandonLoginDialog(true);
    driver.pushBlankScreen();
    return *gui::Desktop::currentRoot()->createForm<PairForm>();
}

std::string runLines(drive::Driver& driver, const std::string& lines) {
    std::istringstream script(lines);
    std::ostringstream output;
    drive::runScript(driver, script, output);
    return output.str();
}

using DriverJourney = Journey;

TEST_F(DriverJourney, TapsAreRealTouchesThatACoveringFormIntercepts) {
    PairForm& pair = openPairForm(*this);
    // With two matches the plain target takes the button added last, which lies on top, and
    // `nth(1)` the next one down: hence Upper, then Lower. A part of the caption is enough for
    // `text`.
    tap(picture(kPicture));
    tap(picture(kPicture).nth(1));
    tap(text("Upper"));
    tap(ofClass<gui::Button>().showing(text("Lower deck")));
    EXPECT_THAT(pair.clicks, ElementsAre("Upper deck", "Lower deck", "Upper deck", "Lower deck"));

    pair.clicks.clear();
    // The empty form covers the pair on the same root. The text is still found and the tap goes
    // out without a failure, yet the button beneath hears nothing.
    pair.getRoot()->createForm<gui::Form>();
    tap(text("Upper deck"));
    EXPECT_THAT(pair.clicks, ElementsAre());
    EXPECT_EQ(&form<PairForm>(), &pair);

    pair.setVisible(false);
    EXPECT_THAT([this] { tap(text("Upper deck")); }, ThrowsMessage<drive::Failure>(HasSubstr("Upper deck")));
}

TEST_F(DriverJourney, TypesKeyByKeyAndHoldsForTheTimeGiven) {
    PairForm& pair = openPairForm(*this);
    auto* field = engine::create<engine::EditBox>(engine::Size{200, 40}, utils::getSpriteFrame(kPicture));
    field->setPosition(480, 300);
    field->setText("Jack");
    // The limit counts characters and not bytes: "René" has four in five bytes, so of the "es"
    // typed after it the "e" still fits and the "s" is dropped. Filling also replaces the "Jack"
    // that was there.
    field->setMaxLength(5);
    pair.addChild(field);

    fill(ofClass<engine::EditBox>(), "Ren\xC3\xA9");
    type("es");
    // The literal is split because a hex escape takes in every hex digit that follows it, and the
    // "e" would be read as part of the number.
    EXPECT_EQ(field->getText(),
              "Ren\xC3\xA9"
              "e");
    EXPECT_TRUE(sees(text(field->getText())));

    const double before = engine::Clock::now();
    hold(text("Lower deck"), 2);
    EXPECT_NEAR(engine::Clock::now() - before, 2, 0.1);
    EXPECT_THAT(pair.clicks, ElementsAre("Lower deck"));
}

// The login server refuses the platform's sign-in with a box: a login that may meet faults hears at once that
// it did not go out, as the random play with faults needs, and a plain one fails at once.
TEST_F(DriverJourney, ASignInRefusedWithABoxEndsTheLoginAtOnce) {
    Json::Value refusal;
    refusal["ackMsgFlag"] = protocol::ACK_WRONG_ROLE;
    for (const bool plain : {false, true}) {
        tamper({.command = "login", .reply = refusal});
        const double before = engine::Clock::now();
        if (plain) {
            EXPECT_THAT([&] { beginLogin(As::Veteran); },
                        ThrowsMessage<drive::Failure>(HasSubstr("sign-in was refused")));
        } else {
            EXPECT_FALSE(tryBeginLogin(As::Veteran));
        }
        EXPECT_LT(engine::Clock::now() - before, 5) << "waited for a sign-in that could not come";
        EXPECT_TRUE(drive::isDialogOnTop());
        quit();
    }
}

TEST_F(DriverJourney, LogsInAsARoleThatWasEditedOnTheServer) {
    editRole(As::Veteran, [](server::Command& command) { command.state()["name"] = "Anne"; });
    login(As::Veteran);
    EXPECT_EQ(Keltra::instance()->getCurrentStatus(), GBS_IN_GAME);
    EXPECT_EQ(roleState()["name"], "Anne");
    EXPECT_THAT(lastRequest("login").reply.toStyledString(), HasSubstr("\"Anne\""));

    quit();
    // The driver can log in again after quitting, here as a player whose login stops at GBS_ROLE
    // instead of going on into the game.
    login(As::Newcomer);
    EXPECT_EQ(Keltra::instance()->getCurrentStatus(), GBS_ROLE);
}

// The tips that show are listed under the screen's line with their texts, the oldest first, once and apart
// from the screen's own sights, and no longer once they have faded.
TEST_F(DriverJourney, DumpsTheTipsThatShow) {
    login(As::Veteran);
    gui::showTip("Fair winds");
    wait(0.1);
    gui::showTip("Reefs ahead");
    wait(0.5);
    const std::string shown = dump();
    EXPECT_THAT(shown, testing::MatchesRegex("HomeScene, from the top: HomeForm\n"
                                             "tip \"Fair winds\" \\[[0-9]+,[0-9]+ [0-9]+x[0-9]+\\]\n"
                                             "tip \"Reefs ahead\" \\[[0-9]+,[0-9]+ [0-9]+x[0-9]+\\]\n"
                                             "(.|\n)*"));
    // The search starts at the end of the line that tells of the second tip, so the first tip's
    // own line does not count and a find would mean that it is listed twice.
    EXPECT_EQ(shown.find("Fair winds", shown.find('\n', shown.find("Reefs ahead"))), std::string::npos);
    wait(5);
    EXPECT_THAT(dump(), testing::Not(HasSubstr("tip \"")));
}

TEST(DriverTest, KeepsTheLatestRequestsAndTheRepliesOfFewerOnly) {
    drive::Driver driver({.requestsKept = 3, .repliesKept = 2});
    driver.login(drive::As::Veteran);
    driver.tap(drive::picture("main_jiuguan.png"));  // the pub asks for its heroes
    driver.expect(drive::ofClass("PubForm"));
    const std::deque<drive::Request>& sent = driver.sentRequests();
    ASSERT_EQ(sent.size(), 3U);
    EXPECT_EQ(sent.back().command, "pubInfo");
    for (std::size_t i = 0; i < sent.size(); ++i) {
        // With three requests kept and two replies, `i + 2 < 3` holds for index 0 alone: the
        // oldest entry has lost its reply and the two newer ones still have theirs.
        EXPECT_EQ(sent[i].reply.isNull(), i + 2 < sent.size()) << sent[i].command;
        EXPECT_FALSE(sent[i].command.empty());
    }
}

// The server carries out the request and its reply is lost: the game asks whether to try again, and the
// retry's reply reaches it.
TEST(DriverTest, LosesTheReplyOfTheNextRequestOfACommand) {
    drive::Driver driver;
    std::istringstream dump(
        runLines(driver,
                 "login veteran\nlose pubInfo\ntap main_jiuguan.png\nexpect \"Try again?\"\n"
                 "tap all_queding.png\nexpect PubForm\ndump"));
    int sent = 0;
    for (std::string line; std::getline(dump, line);) sent += line.starts_with("sent pubInfo ");
    EXPECT_EQ(sent, 2);
    EXPECT_THAT([&] { runLines(driver, "lose two words"); },
                ThrowsMessage<drive::Failure>(HasSubstr("usage: lose [COMMAND]")));
}

TEST(DriverTest, EveryKindOfProblemFailsTheNextStepUnlessExpected) {
    drive::Driver driver;
    openPairForm(driver);
    const std::pair<std::function<void()>, const char*> cases[] = {
        {[] { Log::error("sunk"); }, "sunk"},
        {[] { Log::assertError("adrift"); }, "adrift"},
        {[] { utils::getSpriteFrame("nowhere.png"); }, "missing picture nowhere.png"},
        {[] { Text::getText("nothing"); }, "missing text nothing"},
        {[] { engine::Bitmap::load("datas/nowhere.jpg"); }, "nowhere.jpg"},
    };
    // The cause itself returns; the problem waits for the next step, which throws. It is told
    // once, or the plain `step` further down would throw for a case of this loop.
    for (const auto& [cause, told] : cases) {
        cause();
        EXPECT_THAT([&] { driver.step(); }, ThrowsMessage<drive::Failure>(HasSubstr(told)));
    }

    // An expected problem is let through when it occurs, and one that has not occurred by `quit`
    // is a failure itself. Here the first is met and the second is not.
    driver.expectProblem("becalmed");
    driver.expectProblem("mutiny");
    Log::error("becalmed");
    driver.step();
    EXPECT_THAT([&] { driver.quit(); }, ThrowsMessage<drive::Failure>(HasSubstr("'mutiny' did not occur")));
}

TEST(DriverTest, RunsAScriptAndNamesTheLineThatFails) {
    drive::Driver driver;
    const PairForm& pair = openPairForm(driver);
    for (const char* bad :
         {"sail", "tap", "tap 1", "drag 1 2 3", "key home", "wait x", "type x", "expect Nobody"}) {
        EXPECT_THAT([&] { runLines(driver, std::string("# Ahoy\n\n") + bad); },
                    ThrowsMessage<drive::Failure>(HasSubstr(std::string("line 3, ") + bad)));
    }
    // A failing script keeps what its earlier lines did: the tap at (300, 100) hits the lower
    // button, the second finds the upper one by its text, and the drag, which lets go far from the
    // button, adds no click.
    EXPECT_THROW(runLines(driver, "tap 300 100\ntap \"Upper deck\"\ndrag 300 100 900 100\nhalt"),
                 drive::Failure);
    EXPECT_THAT(pair.clicks, ElementsAre("Lower deck", "Upper deck"));

    const double before = engine::Clock::now();
    const std::string shot = engine::files::writablePath() + "pair.png";
    EXPECT_THAT(runLines(driver, "wait 2\nexpect PairForm\ndump\nshot " + shot),
                HasSubstr("\"Lower deck\" ["));
    EXPECT_NEAR(engine::Clock::now() - before, 2, 0.01);
    EXPECT_EQ(engine::Bitmap::load(shot).value().width(), 960);
}

}  // namespace
