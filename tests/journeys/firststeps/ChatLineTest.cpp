// The world chat line lies at the window's right edge, where the buildings of the panorama pass under it as
// the player drags it. It lies on no name plate that the harbour shows, as the Wish Pool's in a friend's
// harbour, which the friends' screen sends the player to: not at either end of the panorama nor anywhere
// between, in the player's own harbour, with the friend bar up and on a visit, in every window.
#include <map>

#include "Classes/gui/scene/Home/FrendBtn.h"
#include "Classes/gui/scene/Home/FriendChatItem.h"
#include "Classes/gui/scene/Home/HomeBackImg.h"
#include "server/Realm.h"
#include "server/model/Friends.h"
#include "tests/journeys/firststeps/FirstStepsJourney.h"

namespace {

constexpr char kFriend[] = "Anouk";

class ChatLineJourney : public FirstStepsInWindowJourney {
protected:
    void SetUp() override {
        FirstStepsInWindowJourney::SetUp();
        watchFrames([this] { noteThePlatesUnderTheChatLine(); });
    }

    /// Counts the frames on which a chat line that is drawn lies on a name plate that is drawn, by the plate
    /// and the part of the journey.
    void noteThePlatesUnderTheChatLine() {
        const std::vector<drive::Sight> sights = drive::look();
        const auto drawn = [](const drive::Sight& sight) { return sight.node->getOpacity() > 0; };
        for (const drive::Sight& line : sights) {
            if (!dynamic_cast<const FriendChatItem*>(line.node) || !drawn(line)) continue;
            for (const drive::Sight& plate : sights) {
                if (plate.picture != notices::kNamePlate || !drawn(plate) ||
                    line.box.intersection(plate.box).size.empty())
                    continue;
                ++m_linesOnPlates[m_where + ": the chat line lies on the name plate" +
                                  notices::plateName(*plate.node)];
            }
        }
    }

    /// Drags the panorama by its sky, a few points a frame, and lets it come to rest on its page.
    void dragThePanorama(float by) {
        const engine::Rect panorama = expect(ofClass<HomeBackImg>()).node->worldBox();
        constexpr float kSkyBelowTop = 155;  // in the panorama's points
        const Vec2 sky{by < 0 ? 0.8f * winSize().width : 0.2f * winSize().width,
                       panorama.maxY() - kSkyBelowTop * panorama.size.height / kPanoramaHeight};
        drag({sky, sky + Vec2{by, 0}});
        wait(1);
    }

    /// From the first page to the other end and back, over every place between.
    void dragAcrossThePanorama(const std::string& where) {
        m_where = where;
        const engine::Node& panorama = *expect(ofClass<HomeBackImg>()).node;
        const float firstPage = panorama.worldBox().minX();
        dragThePanorama(-0.6f * winSize().width);
        EXPECT_LT(panorama.worldBox().minX(), firstPage) << "the panorama stays " << where;
        shot(where + "-at-the-far-end");
        dragThePanorama(0.6f * winSize().width);
        EXPECT_EQ(panorama.worldBox().minX(), firstPage) << where;
        // The line stands aside only while a plate passes.
        EXPECT_TRUE(sees(ofClass<FriendChatItem>())) << "the chat line stays away " << where;
    }

    void catchTheBoxIfItFlies() {
        wait(1);
        if (sees(ofClass<FriendBoxForm>())) catchFriendBox();
    }

    static constexpr float kPanoramaHeight = 640;
    std::string m_where = "on-arrival";
    std::map<std::string, int> m_linesOnPlates;
};

TEST_P(ChatLineJourney, TheChatLineLiesOnNoNamePlateWhereverThePanoramaRests) {
    takeUpAfterTheLessons([](server::Command& command) {
        server::Realm& realm = command.realm();
        server::Friends(command).befriend(realm.role(realm.findRoleByName(kFriend)->id));
    });
    expect(ofClass<FriendChatItem>());
    dragAcrossThePanorama("in-the-own-harbour");

    tap(picture("main_hudong.png"));
    catchTheBoxIfItFlies();
    dragAcrossThePanorama("with-the-friend-bar");

    tap(ofClass<FrendBtn>().showing(text(kFriend)));
    catchTheBoxIfItFlies();
    expect(text("Visiting " + std::string(kFriend)));
    dragAcrossThePanorama("visiting-the-friend");

    // At the pool, a refresh of the harbour leaves the line where it stood, for the frame that is drawn next.
    dragThePanorama(-0.6f * winSize().width);
    expect(text("Wish Pool"));
    const bool shown = sees(ofClass<FriendChatItem>());
    form<HomeForm>().onActive(nullptr);
    EXPECT_EQ(sees(ofClass<FriendChatItem>()), shown) << "a refresh of the harbour moves the chat line";
    noteThePlatesUnderTheChatLine();
    shot("visiting-the-friend-at-the-pool");

    EXPECT_THAT(m_linesOnPlates, testing::IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(, ChatLineJourney, testing::ValuesIn(kFirstStepsWindows), windowSizeName);

}  // namespace
