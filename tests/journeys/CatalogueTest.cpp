// The rows of the catalogue of openings that show what a reply brought show it as the server writes it for a
// player: the boards after a won mission and the tournament's reward, which a poorer reply left half empty in
// every shot of them. A row that sets the server up first does so before its opening, which the benchmark
// times, and opens its board alone. The boards that a player opens from the harbour decode nothing of the
// sheets of the screens before it, and the harbour itself prepares at its opening only what it shows.
#include <algorithm>
#include <string_view>

#include "Classes/entity/BattleInfo.h"
#include "Classes/entity/VIPInfo.h"
#include "Classes/gui/scene/MissionZone/battle/RewardItem.h"
#include "Classes/gui/scene/MissionZone/battle/WinItem.h"
#include "Classes/gui/scene/daily/SystemSetMent.h"
#include "Classes/gui/scene/vip/GiftsVIPForm.h"
#include "Classes/gui/scene/vip/GiftsVIPItem.h"
#include "Classes/gui/scene/vip/PutVIPForm.h"
#include "engine/render/Texture.h"
#include "engine/scene/ParticleRecipe.h"
#include "tarsex/tarsex_gui/controls/SpliceImageWith9.h"
#include "tests/journeys/home/HomeJourney.h"
#include "tools/drive/Openings.h"

namespace {

using CatalogueJourney = HomeJourney;

const drive::Opening& row(std::string_view name) {
    const auto& rows = drive::allOpenings();
    const auto found = std::ranges::find(rows, name, &drive::Opening::name);
    EXPECT_NE(found, rows.end()) << name;
    return *found;
}

void collectPanels(const engine::Node& node, std::vector<const gui::SpliceImageWith9*>& panels) {
    if (const auto* panel = dynamic_cast<const gui::SpliceImageWith9*>(&node)) panels.push_back(panel);
    for (const auto& child : node.getChildren()) collectPanels(*child, panels);
}

TEST_F(CatalogueJourney, RowsOfRewardsShowAWinAsTheServerPaysIt) {
    arrive(As::Veteran);
    drive::OpeningStage stage(*this);
    stage.setUp();
    const gui::Root* screen = desktop().getCurrentRoot();
    // The two boards of a won mission share one reply, which the first row prepares.
    const auto open = [&](const char* name, bool prepared) {
        if (!prepared && row(name).prepare) row(name).prepare(stage);
        settle();
        row(name).open(stage);
        wait(1);  // a board spins or slides in
    };

    // Everybody who fought gains experience and has a card.
    open("WinForm", false);
    EXPECT_GT(stage.record->partnerRewardList.size(), 0u);
    EXPECT_EQ(all<WinItem>().size(), 1 + stage.record->partnerRewardList.size());
    shot("won");
    stage.close(row("WinForm"), screen);

    // The silver and the drops of the same win.
    open("RewardForm", true);
    EXPECT_EQ(all<RewardItem>().size(), 1 + stage.reply["itemRewardList"].size());
    expect(text("X" + stage.reply["earnCoin"].asString()).within(ofClass<RewardItem>()));
    shot("rewards");
    stage.close(row("RewardForm"), screen);

    open("TournamentRankForm", false);
    expect(text("No. " + stage.reply["rank"].asString() + " on the ladder"));
    expect(text("Prestige +" + stage.reply["earnPrestige"].asString()));
    shot("tournament");
}

// The bundles on offer: what their opening shows is the board itself, not a record fetched on the way, nor
// the recharge list that the record's reply opens beneath the bundles.
TEST_F(CatalogueJourney, TheBundlesOnOfferOpenAloneOnARecordFetchedBefore) {
    arrive(As::Veteran);
    drive::OpeningStage stage(*this);
    stage.setUp();
    const drive::Opening& bundles = row("GiftsVIPFormOnOffer");
    ASSERT_NE(bundles.prepare, nullptr);
    bundles.prepare(stage);
    settle();
    const std::size_t sent = sentRequests().size();
    bundles.open(stage);
    wait(1);
    EXPECT_EQ(sentRequests().size(), sent);
    EXPECT_EQ(all<PutVIPForm>().size(), 0u);
    EXPECT_EQ(all<GiftsVIPForm>().size(), 1u);
    EXPECT_GT(json::size(thePlayer().m_vipInfo->m_json, "gbList"), 1);
    EXPECT_FALSE(all<GiftsVIPItem>().empty());
    shot("bundles");
}

// The input box and the way back that chat, recharge and the settings show once lay in the login screens'
// sheet, which each of them then decoded whole for a box of 350x50.
TEST_F(CatalogueJourney, BoardsOfTheHarbourDrawNothingFromTheLoginScreensSheet) {
    arrive(As::Veteran);
    const engine::Texture* loginSheet =
        engine::TextureCache::instance().addImage("datas/picture/ui/login/login.png");
    ASSERT_NE(loginSheet, nullptr);
    const std::size_t harbourScreens = desktop().roots().size();
    for (const char* name : {"WorldChatForm", "ChatForm", "RechargeForm", "PWReviseScene", "SystemScene"}) {
        SCOPED_TRACE(name);
        drive::OpeningStage stage(*this);
        stage.setUp();
        if (row(name).prepare) row(name).prepare(stage);
        settle();
        const gui::Root* screen = desktop().getCurrentRoot();
        const std::uint64_t drawnBefore = loginSheet->lastDrawn();
        row(name).open(stage);
        wait(1);
        shot(name);  // which draws the screen
        EXPECT_EQ(loginSheet->lastDrawn(), drawnBefore);
        stage.close(row(name), screen);
        while (desktop().roots().size() > harbourScreens) desktop().popRoot();
        settle();
    }
}

// The harbour opens under the day's login reward and the news, whose board slides in from above: its panels,
// some megabytes of pixels, are spliced as they come into sight and not at the opening. The sparks of the
// fountains and the lights are read from their files at the harbour's first opening only.
TEST_F(CatalogueJourney, TheHarbourSplicesNoPanelOutOfSightAndReadsItsSparksOnce) {
    arrive(As::Veteran);
    drive::OpeningStage stage(*this);
    stage.setUp();
    const drive::Opening& harbour = row("HomeScene");
    const gui::Root* screen = desktop().getCurrentRoot();
    harbour.open(stage);
    settle();
    stage.close(harbour, screen);
    step();

    const int filesRead = engine::ParticleRecipe::filesRead();
    harbour.open(stage);
    EXPECT_EQ(engine::ParticleRecipe::filesRead(), filesRead);
    std::vector<const gui::SpliceImageWith9*> panels;
    for (const gui::Form* form : desktop().getCurrentRoot()->forms()) {
        if (dynamic_cast<const SystemSetMent*>(form)) collectPanels(*form, panels);
    }
    ASSERT_GE(panels.size(), 4u);
    const auto spliced = [&panels] {
        return std::ranges::count_if(panels, [](const gui::SpliceImageWith9* panel) {
            return panel->getDisplayFrame()->getTexture()->hasPixels();
        });
    };
    EXPECT_EQ(spliced(), 0);
    wait(1);
    shot("harbour with the news");  // which draws it
    EXPECT_EQ(spliced(), std::ssize(panels));
}

}  // namespace
