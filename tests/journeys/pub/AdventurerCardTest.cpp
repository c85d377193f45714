#include "Classes/entity/RecruitableAdventurer.h"
#include "Classes/entity/Team.h"
#include "Classes/gui/TutorialGuide.h"
#include "Classes/gui/scene/Pub/PartnerItem.h"
#include "Classes/gui/scene/Pub/PubAdventurerInfoForm.h"
#include "Classes/gui/scene/Pub/PubForm.h"
#include "Classes/gui/widget/ImageEx.h"
#include "Classes/gui/widget/PrestigeBar.h"
#include "Classes/gui/widget/SilverBar.h"
#include "server/model/Wallet.h"
#include "tests/journeys/shell/BlankScreenJourney.h"

namespace {

class AdventurerCardJourney : public BlankScreenJourney {
protected:
    void openPub() {
        ui().showPubForm();
        form<PubForm>();
        wait(1);
    }

    /// The card of a candidate, by the place of its portrait.
    void openCard(int place) {
        tap(ofClass<ImageEx>().within(ofClass<PartnerItem>().nth(place)));
        form<PubAdventurerInfoForm>();
        wait(1);
    }

    static drive::Target onCard(const drive::Target& target) {
        return target.within(ofClass<PubAdventurerInfoForm>());
    }
};

TEST_F(AdventurerCardJourney, ACandidatesCardRecruitsItAfterItsChecks) {
    openPub();
    const RecruitableAdventurer* gunner = thePlayer().getPartnerByIndex(0);
    const int price = gunner->queryInt("needCoin");
    const std::string name = gunner->queryStr("name");
    openCard(0);
    expect(onCard(text("Lv.1")));
    expect(onCard(text(name)));
    expect(onCard(text(std::to_string(price))));
    expect(onCard(picture("all_yinbi.png")));
    shot("candidate");

    // New offers while the card is open, even the same again: it can no longer recruit.
    thePlayer().getPubInfo(0);
    wait(0.5);
    tap(picture("recruit_zhaomu1.png"));
    expectMessage("recruit14");
    EXPECT_TRUE(requests("recruit").empty());
    tap(picture("all_guanbianniu.png"));
    expectGone(ofClass<PubAdventurerInfoForm>());

    openCard(0);
    thePlayer().setCoin(price - 1);
    tap(picture("recruit_zhaomu1.png"));
    expectMessage("recruit02");
    thePlayer().setCoin(price);
    tap(picture("recruit_zhaomu1.png"));
    expectMessage("recruit01");
    expectGone(ofClass<PubAdventurerInfoForm>());
    EXPECT_EQ(lastRequest("recruit").params.at("pIdx"), "0");
}

// A card opened over the lock of a slow request takes taps, and each tap on its button asks for the same
// candidate: only the first recruit leaves, and the candidate joins once.
TEST_F(AdventurerCardJourney, TapsWhileARecruitWaitsRecruitOnce) {
    openPub();
    const std::size_t crew = thePlayer().m_team->m_teammates.size();
    tamper({.command = "synchData", .delay = 2});
    thePlayer().synchData();
    thePlayer().recruitPartner(0);
    thePlayer().recruitPartner(0);
    wait(3);
    EXPECT_EQ(requests("recruit").size(), 1u);
    EXPECT_EQ(thePlayer().m_team->m_teammates.size(), crew + 1);
    EXPECT_EQ(thePlayer().getPartnerByIndex(0), nullptr);
}

TEST_F(AdventurerCardJourney, AHeroPaidInPrestigeShowsThePrestigeAndAFullTeamRefuses) {
    openPub();
    openCard(1);
    expect(text("600").within(picture("recruit_zhaomu1.png")));
    expect(picture("all_gongxun.png").within(picture("recruit_zhaomu1.png")));
    expect(ofClass<gui::PrestigeBar>().within(ofClass<PubAdventurerInfoForm>()));
    EXPECT_FALSE(sees(ofClass<gui::SilverBar>().within(ofClass<PubAdventurerInfoForm>())));
    expect(onCard(text("Isla Tidewell")));
    shot("hero");
    thePlayer().setPrestige(599);
    tap(picture("recruit_zhaomu1.png"));
    expectMessage("recruit03");
    thePlayer().setPrestige(600);
    ++thePlayer().m_team->m_inTeamCount;
    tap(picture("recruit_zhaomu1.png"));
    expectMessage("recruit04");
    EXPECT_TRUE(requests("recruit").empty());
}

TEST_F(AdventurerCardJourney, ACardForACandidateWhoHasGoneIsAnEmptyFrame) {
    // Also at the tutorial's step for a candidate's card, which has no recruit button to point at here.
    thePlayer().m_isNewbie = true;
    tutorial::setStep(28);
    ui().showPubAdventurerInfoForm(2);
    form<PubAdventurerInfoForm>();
    wait(1);
    EXPECT_FALSE(sees(picture("recruit_zhaomu1.png")));
    EXPECT_FALSE(sees(ofClass<NewbieForm>()));
    tap(picture("all_guanbianniu.png"));
    expectGone(ofClass<PubAdventurerInfoForm>());
}

TEST_F(AdventurerCardJourney, ATeammatesCardHasNeitherSilverNorRecruitButton) {
    // Even at the tutorial's step for a candidate's card, there is no recruit button to point at.
    thePlayer().m_isNewbie = true;
    tutorial::setStep(28);
    Teammate* teammate = thePlayer().m_team->teammates().front();
    ui().showAdventurerInfoForm(teammate);
    form<PubAdventurerInfoForm>();
    wait(1);
    EXPECT_FALSE(sees(ofClass<NewbieForm>()));
    expect(onCard(text(teammate->queryStr("name"))));
    expect(onCard(text("Lv." + teammate->queryStr("level"))));
    EXPECT_FALSE(sees(onCard(picture("recruit_zhaomu1.png"))));
    EXPECT_FALSE(sees(onCard(picture("all_yinbi.png"))));
    fireEvent(GBE_ADVENTURER_RECRUITED, teammate);
    step();
    EXPECT_TRUE(sees(ofClass<PubAdventurerInfoForm>())) << "only a candidate's card closes on a recruit";
    shot("teammate");
}

}  // namespace
