#include "Classes/entity/BattleArray.h"
#include "Classes/entity/TaskList.h"
#include "Classes/entity/Team.h"
#include "Classes/gui/TutorialGuide.h"
#include "Classes/gui/form/DialogForm.h"
#include "Classes/gui/form/NewFunctionForm.h"
#include "Classes/gui/scene/Pub/PartnerItem.h"
#include "Classes/gui/scene/Pub/PubAdventurerInfoForm.h"
#include "Classes/gui/scene/Pub/PubForm.h"
#include "Classes/gui/widget/ImageEx.h"
#include "server/model/Bag.h"
#include "tests/journeys/home/HomeJourney.h"

namespace {

/// A newcomer who is led to the pub by a guide task. The first offer has no hero, so every candidate is paid
/// in silver, of which there is plenty.
class PubTutorialJourney : public HomeJourney {
protected:
    void takeUp(const char* task) {
        editRole(As::Beginner, [](server::Command& command) {
            command.state()["level"] = 16;
            server::Wallet(command).set(server::Currency::Silver, 20000);
            server::Bag(command).add("GJJJ", 2);
        });
        arriveOnGuideTask(task, "0");
        followGuide();
    }

    static drive::Target pointedAt(const drive::Target& target) {
        return target.within(ofClass<NewbieForm>());
    }

    void enterPub() {
        tap(pointedAt(picture("main_jiuguan.png")));
        form<PubForm>();
        wait(1);
    }

    /// Recruits from the lesson's card, whose reply is lost; then the synchronisation fails too, with
    /// `otherReply`, or lost when that is empty.
    void recruitFromTheCardAndFailAnother(const std::string& otherReply) {
        takeUp("quest_yd_02");
        enterPub();
        tap(pointedAt(ofClass<ImageEx>()));
        form<PubAdventurerInfoForm>();
        wait(1);
        loseNextReply("recruit");
        tap(pointedAt(picture("recruit_zhaomu1.png")));
        expectMessage("internet01");
        if (otherReply.empty()) {
            loseNextReply("synchData");
        } else {
            answerNext("synchData", otherReply);
        }
        thePlayer().synchData();
        settle();
        wait(0.5);  // a request given up is heard at the next frame
    }
};

TEST_F(PubTutorialJourney, TheFirstRecruitIsLedFromPortraitToCardToExit) {
    takeUp("quest_yd_02");
    ASSERT_EQ(tutorial::step(), 27);
    enterPub();
    EXPECT_EQ(tutorial::step(), 28);
    expect(pointedAt(ofClass<ImageEx>()));
    EXPECT_FALSE(all<PartnerItem>()[0]->recruitBtn->clickTarget);
    shot("portrait");

    tap(pointedAt(ofClass<ImageEx>()));
    form<PubAdventurerInfoForm>();
    wait(1);
    expect(pointedAt(picture("recruit_zhaomu1.png")));
    shot("card");
    tap(pointedAt(picture("recruit_zhaomu1.png")));
    expectMessage("recruit01");
    expectGone(ofClass<PubAdventurerInfoForm>());

    expect(pointedAt(picture("all_tubiaotuichu.png")));
    EXPECT_EQ(tutorial::step(), 30);
    shot("exit");
    tap(pointedAt(picture("all_tubiaotuichu.png")));
    expectGone(ofClass<PubForm>());
    EXPECT_EQ(tutorial::step(), 31);
}

// The lesson's hand goes at the tap. A recruit that another failure's error box gave up brings it back to
// the button; one that a single retry box sent again, with the other failed request, leads on to the exit.
TEST_F(PubTutorialJourney, TheCardsLessonPointsAtRecruitAgainWhenAnErrorBoxGaveItsRecruitUp) {
    recruitFromTheCardAndFailAnother(R"({"ackMsgFlag": 7})");
    expectMessage("internet03");
    expect(pointedAt(picture("recruit_zhaomu1.png")));
    shot("card-given-up");
}

TEST_F(PubTutorialJourney, TheCardsLessonLeadsOnWhenOneBoxSentItsRecruitAgainWithAnotherRequest) {
    recruitFromTheCardAndFailAnother({});
    tap(picture("all_queding.png"));
    expectGone(ofClass<PubAdventurerInfoForm>());
    expect(pointedAt(picture("all_tubiaotuichu.png")));
    EXPECT_EQ(requests("recruit").size(), 2u);
}

TEST_F(PubTutorialJourney, TheSeniorRefreshAndASecondRecruitAreLedToTheExit) {
    takeUp("quest_yd_06");
    ASSERT_EQ(tutorial::step(), 125);
    enterPub();
    EXPECT_EQ(tutorial::step(), 126);
    shot("senior");

    tap(pointedAt(picture("recruit_gaoji.png")));
    EXPECT_EQ(lastRequest("pubInfo").params.at("type"), "2");
    expect(ofClass<DialogForm>());
    EXPECT_EQ(lastRequest("clientSet").params.at("value"), "126");
    followGuide();

    expect(pointedAt(picture("recruit_zhaomu.png")));
    EXPECT_EQ(tutorial::step(), 128);
    shot("recruit");
    tap(pointedAt(picture("recruit_zhaomu.png")));
    expectMessage("recruit01");
    const Teammate* recruit = thePlayer().m_lastRecruit.get();
    ASSERT_NE(recruit, nullptr);
    EXPECT_FALSE(thePlayer().m_battleArray->isInFormation(recruit->queryStr("pID")))
        << "the server has seated nobody";
    expect(ofClass<DialogForm>());
    followGuide();

    expect(pointedAt(picture("all_tubiaotuichu.png")));
    EXPECT_EQ(tutorial::step(), 130);
    tap(pointedAt(picture("all_tubiaotuichu.png")));
    expectGone(ofClass<PubForm>());
    EXPECT_EQ(tutorial::step(), 132) << "the harbour goes on from 131 with its own dialogue";
    expect(ofClass<DialogForm>());
}

}  // namespace
