#include <algorithm>

#include "Classes/gui/scene/Home/FriendChatItem.h"
#include "Classes/gui/scene/friends/ChatButton.h"
#include "Classes/gui/scene/friends/ChatForm.h"
#include "Classes/gui/scene/friends/ChatWidget.h"
#include "Classes/gui/scene/friends/FriendForm.h"
#include "Classes/gui/scene/friends/WorldChatForm.h"
#include "server/JsonText.h"
#include "server/Records.h"
#include "server/model/Friends.h"
#include "server/model/WorldChannel.h"
#include "tests/journeys/friends/FriendsJourney.h"

namespace {

std::vector<ChatButton*> filledEntries() {
    std::vector<ChatButton*> entries = FriendsJourney::all<ChatButton>();
    std::erase_if(entries, [](const ChatButton* entry) { return !entry->hasValue(); });
    return entries;
}

const Friend& friendOf(const ChatButton* entry) {
    return *thePlayer().m_friendList->getFriendByID(entry->friendId());
}

TEST_F(FriendsJourney, TheWorldChannelOpensFromTheHarbourOnItsNewestLines) {
    // Players write "_" for a space, and the lines read with spaces: on the harbour's line, as in the
    // channel.
    const ChatWorldMsg& newest = thePlayer().getWorldMsg().back();
    ASSERT_NE(newest.sentence.find('_'), std::string::npos);
    const std::vector<drive::Sight> harbourLine =
        ofClass<FontText>().within(ofClass<FriendChatItem>()).find();
    ASSERT_FALSE(harbourLine.empty());
    for (const drive::Sight& part : harbourLine)
        EXPECT_EQ(part.text.find('_'), std::string::npos) << part.text;
    expect(text(newest.name + ":"));
    openFriendBar();
    tap(picture("main_liaotian.png"));
    form<WorldChatForm>();
    wait(1);
    EXPECT_EQ(all<ChatWidget>().size(), thePlayer().getWorldMsg().size());
    std::string spaced = newest.sentence;
    std::ranges::replace(spaced, '_', ' ');
    EXPECT_TRUE(sees(text(newest.name + ": " + spaced)));
    EXPECT_FALSE(thePlayer().m_newWorldMsg);
    shot("world");

    fill(ofClass<engine::EditBox>(), "Fair winds");
    tap(picture("friend_fasong.png"));
    expectMessage("login06");
    EXPECT_TRUE(requests("world").empty());

    // A line takes a row of the panel at most: no more can be typed, nor sent in characters of two columns.
    fill(ofClass<engine::EditBox>(), std::string(61, 'a'));
    EXPECT_EQ(dynamic_cast<engine::EditBox&>(*expect(ofClass<engine::EditBox>()).node).getText(),
              std::string(60, 'a'));
    std::string wide;
    for (int k = 0; k < 31; ++k) wide += "\u6D77";
    fill(ofClass<engine::EditBox>(), wide);
    tap(picture("friend_fasong.png"));
    expectMessage("chat4");
    EXPECT_TRUE(requests("world").empty());

    fill(ofClass<engine::EditBox>(), "Fairwinds");
    tap(picture("friend_fasong.png"));
    EXPECT_EQ(lastRequest("world").params.at("sentence"), "Fairwinds");
    const std::string me = thePlayer().queryStr("rName");
    expect(text(me + ": Fairwinds"));
    EXPECT_EQ(dynamic_cast<engine::EditBox&>(*expect(ofClass<engine::EditBox>()).node).getText(), "");
    shot("world-said");

    fill(ofClass<engine::EditBox>(), "Again");
    tap(picture("friend_fasong.png"));
    expectMessage("chat1");
    EXPECT_EQ(requests("world").size(), 1u);

    tap(picture("friend_haoyou.png"));
    form<ChatForm>();
    EXPECT_FALSE(sees(ofClass<WorldChatForm>()));
}

TEST_F(FriendsJourney, AWorldChannelNearItsLimitTakesMoreLinesAndShowsTheNewest) {
    // A channel that talked for long, a few lines short of the most that a shared document holds.
    editRole(As::Veteran, [](server::Command& command) {
        Json::Value& lines = command.realm().shared("worldChat");
        const Json::Value line = server::object({{"name", "Ann"}, {"sentence", std::string(60, 'n')}});
        const std::size_t lineBytes = server::toJsonText(line).size() + 1;
        while ((lines.size() + 5) * lineBytes < server::kMostRecordBytes) lines.append(line);
    });
    openFriendBar();
    tap(picture("main_liaotian.png"));
    form<WorldChatForm>();
    wait(1);
    // Others talk on, past the limit.
    editRole(As::Veteran, [](server::Command& command) {
        for (int k = 0; k < 58; ++k)
            server::postWorldLine(
                command, server::object({{"name", "Ann"}, {"sentence", "Line" + std::to_string(k)}}));
    });
    fill(ofClass<engine::EditBox>(), "Fairwinds");
    tap(picture("friend_fasong.png"));
    EXPECT_EQ(lastRequest("world").reply["ackMsgFlag"], 0);
    expect(text(thePlayer().queryStr("rName") + ": Fairwinds"));
    EXPECT_TRUE(sees(text("Ann: Line57")));
    shot("world-long");
}

TEST_F(FriendsJourney, FriendsAreListedOnlineFirstAndThenTheClosest) {
    openFriendBar();
    ui().showChatFrom();
    const ChatForm& chat = form<ChatForm>();
    wait(1);
    const std::vector<ChatButton*> entries = filledEntries();
    ASSERT_EQ(entries.size(), friendList().m_friends.size());
    EXPECT_GE(all<ChatButton>().size(), 6u);
    EXPECT_TRUE(std::ranges::is_sorted(entries, [](const ChatButton* a, const ChatButton* b) {
        return OneDimensionComparator(&friendOf(a), &friendOf(b));
    }));
    EXPECT_TRUE(entries.front()->isClicked());
    EXPECT_EQ(chat.selectedFriend(), entries.front()->friendId());
    EXPECT_TRUE(sees(text(friendOf(entries.front()).queryStr("name")).within(ofClass<ChatForm>())));
    shot("friends");

    tap(picture("friend_tianjiahaoyou1.png"));
    form<FriendForm>();
    EXPECT_FALSE(sees(ofClass<ChatForm>()));
}

TEST_F(FriendsJourney, ALineReachesTheHighlightedFriendAndEchoesOnceDelivered) {
    // The talk button fetches the line that a friend left, which marks that friend's entry.
    openFriendBar();
    tap(picture("main_liaotian.png"));
    form<WorldChatForm>();
    tap(picture("friend_haoyou.png"));
    form<ChatForm>();
    wait(1);
    const std::vector<ChatButton*> entries = filledEntries();
    const auto marked =
        std::ranges::find_if(entries, [](ChatButton* entry) { return friendOf(entry).getIsHaveNews(); });
    ASSERT_NE(marked, entries.end());
    ChatButton* writer = *marked;
    EXPECT_TRUE(sees(picture("friend_new.png").within(writer)));
    tap(writer);
    EXPECT_FALSE(sees(picture("friend_new.png").within(writer)));
    EXPECT_FALSE(friendOf(writer).getIsHaveNews());
    EXPECT_EQ(all<ChatWidget>().size(), 1u);

    // The friends are sorted anew behind the rows' backs: the tapped row still names its friend.
    ChatButton* chosen = filledEntries().back();
    for (const auto& each : friendList().m_friends) {
        Json::Value closer;
        closer["intimacy"] = each->queryStr("rid") == chosen->friendId() ? 9999 : 0;
        each->updateValue(closer);
    }
    tap(chosen);
    const size_t before = thePlayer().getMsg(chosen->friendId()).size();
    fill(ofClass<engine::EditBox>(), "Ahoy_mate");
    tap(picture("friend_fasong1.png"));
    EXPECT_EQ(lastRequest("chat").params.at("friendRid"), chosen->friendId());
    EXPECT_EQ(lastRequest("chat").params.at("sentence"), "Ahoy_mate");
    const std::vector<ChatMsg> lines = thePlayer().getMsg(chosen->friendId());
    ASSERT_EQ(lines.size(), before + 2);  // the echo, and the captain's answer
    const ChatMsg& echo = lines[before];  // before the answer
    EXPECT_EQ(echo.font, "cyan_2");
    EXPECT_EQ(echo.sentence, "Ahoy_mate");
    EXPECT_EQ(echo.name, thePlayer().queryStr("rName"));
    EXPECT_EQ(lines[before + 1].font, "yellow_1");
    expect(text("Ahoy mate"));
    shot("conversation");

    // A line that the server refuses is not echoed by the next one that goes through.
    fill(ofClass<engine::EditBox>(), "Lost");
    answerNext("chat", R"({"restSec": 3})");
    tap(picture("friend_fasong1.png"));
    expectMessage("chat1");
    thePlayer().requipCommunicate();
    wait(0.5);
    const std::vector<ChatMsg> after = thePlayer().getMsg(chosen->friendId());
    EXPECT_EQ(std::ranges::count(after, "Lost", &ChatMsg::sentence), 0);

    // Nor does it hold up the next line, which goes out and is echoed.
    fill(ofClass<engine::EditBox>(), "Again");
    tap(picture("friend_fasong1.png"));
    EXPECT_EQ(lastRequest("chat").params.at("sentence"), "Again");
    wait(0.5);
    EXPECT_EQ(std::ranges::count(thePlayer().getMsg(chosen->friendId()), "Again", &ChatMsg::sentence), 1);
}

// The harbour shows its two newest lines at every opening: each is laid out once, a long one as it is shown,
// cut after its first line and ending in dots.
TEST_F(FriendsJourney, TheHarboursChatLinesAreEachLaidOutOnce) {
    auto& chat = dynamic_cast<FriendChatItem&>(*expect(ofClass<FriendChatItem>()).node);
    int round = 0;
    for (const std::string& sentence : {std::string("Fair winds"), std::string(80, 'w')}) {
        SCOPED_TRACE(sentence);
        // Other speakers each time, so that both lines change.
        const std::string mark = std::to_string(++round);
        thePlayer().addWorldMsg({"Mara" + mark, "A line before " + mark});
        thePlayer().addWorldMsg({"Ines" + mark, sentence});
        const int before = gui::MagicText::rendersSoFar();
        chat.setItem();
        step();  // the pixels of a text are made where it is first drawn
        EXPECT_LE(gui::MagicText::rendersSoFar() - before, 4);  // two names and two sentences at most
        const std::vector<drive::Sight> line = ofClass<FontText>().within(ofClass<FriendChatItem>()).find();
        const bool shown = std::ranges::any_of(line, [&](const drive::Sight& part) {
            if (part.text == sentence) return true;
            const std::size_t kept = part.text.size() - std::min<std::size_t>(part.text.size(), 3);
            return part.text.ends_with("...") && kept > 0 && sentence.starts_with(part.text.substr(0, kept));
        });
        EXPECT_TRUE(shown);
    }
}

TEST_F(FriendsJourney, AFriendsDetailsAndHarbourAreATapAway) {
    openFriendBar();
    ui().showChatFrom();
    const ChatForm& chat = form<ChatForm>();
    wait(1);
    const std::string chosen = chat.selectedFriend();
    tap(picture("friend_xiangqing.png"));
    EXPECT_EQ(lastRequest("getFriendInfo").params.at("friendID"), chosen);
    closeCard();

    tap(picture("friend_baifang.png").within(filledEntries().front()));
    EXPECT_EQ(lastRequest("visitFriend").params.at("friendRid"), chosen);
    expectGone(ofClass<ChatForm>());
    EXPECT_TRUE(thePlayer().m_friendState);
}

TEST_F(FriendsJourney, WithoutFriendsTheWorldChannelStaysOpen) {
    editRole(As::Veteran, [](server::Command& command) {
        for (server::Role* other : command.realm().roles()) server::Friends(command).part(*other);
    });
    quit();
    arrive(As::Veteran);
    openFriendBar();
    ui().showWorldChatFrom();
    form<WorldChatForm>();
    wait(1);
    tap(picture("friend_haoyou.png"));
    expectMessage("chat3");
    EXPECT_TRUE(sees(ofClass<WorldChatForm>()));
}

}  // namespace
