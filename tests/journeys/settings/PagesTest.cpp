// The pages and forms of the settings that no button leads to, opened directly.
#include "Classes/Keltra.h"
#include "Classes/entity/EntityMgr.h"
#include "Classes/gui/scene/Logo/LogoForm.h"
#include "Classes/gui/scene/settings/PWReviseWForm.h"
#include "Classes/gui/scene/settings/SubPanel.h"
#include "Classes/gui/scene/settings/SystemScene.h"
#include "Classes/gui/scene/settings/SystemSetForm.h"
#include "Classes/login/LogoMgr.h"
#include "engine/input/EditBox.h"
#include "engine/io/KeyValueStore.h"
#include "tarsex/tarsex_gui/controls/CheckBox.h"
#include "tests/journeys/shell/BlankScreenJourney.h"

namespace {

// Builds on the blank screen of its base and reaches the settings pages by calling the panel
// itself. The tests pair openPage with submit: the first selects a page, the second fills that
// page's edit boxes and confirms.
class SettingsPagesJourney : public BlankScreenJourney {
protected:
    // The form has to be shown first, because the panel is taken from it. Settling before
    // setPanelType lets the form finish opening on its first page, so that the switch replaces
    // that page.
    SubPanel& openPage(int type) {
        ui().showSystemSetForm();
        SubPanel* panel = form<SystemSetForm>().panel();
        settle();
        panel->setPanelType(type);
        return *panel;
    }

    // Entries go to the boxes by position, so their order must match the page's: on the binding
    // page name, password, repeated password. An empty entry is still written; boxes past the end
    // of the list are not touched.
    void submit(const std::vector<std::string>& entries) {
        for (std::size_t box = 0; box < entries.size(); ++box)
            fill(ofClass<engine::EditBox>().nth(box), entries[box]);
        tap(picture("all_queding.png"));
    }
};

TEST_F(SettingsPagesJourney, TheSoundSwitchesAreSavedAtOnce) {
    engine::KeyValueStore& settings = engine::KeyValueStore::instance();
    // The two values differ and are stored before the form opens, so boxes that were swapped or
    // ignored the store would fail below.
    settings.setBool("sound", true);
    settings.setBool("effect", false);
    ui().showSystemSetForm();
    form<SystemSetForm>().panel()->sound();
    settle();
    // item418 stands on the page the settings open with; its absence shows that sound() has
    // replaced that page.
    EXPECT_FALSE(sees(textKey("item418")));
    auto checks = all<gui::CheckBox>();
    ASSERT_EQ(checks.size(), 2u);
    EXPECT_TRUE(checks[0]->getIsSelect());
    EXPECT_FALSE(checks[1]->getIsSelect());
    shot("sound");

    // The store is read while the form is still open, so a tap alone must save: the first switch
    // goes from true to false, the second from false to true.
    tap(ofClass<gui::CheckBox>().nth(0));
    EXPECT_FALSE(settings.getBool("sound"));
    tap(ofClass<gui::CheckBox>().nth(1));
    EXPECT_TRUE(settings.getBool("effect"));
    EXPECT_TRUE(settings.getBool("soundFlag"));
}

TEST_F(SettingsPagesJourney, AGuestBindsItsRoleToAnAccountAfterTheChecks) {
    engine::KeyValueStore::instance().setString("UNAME", "");
    openPage(PANEL_BIND);
    expect(text(tr("system6") + getUid()));
    // The prompts end before their inputs.
    const std::vector<drive::Sight> inputs = ofClass<engine::EditBox>().find();
    ASSERT_EQ(inputs.size(), 3u);
    // Relies on the boxes being found in the order of their prompts, since inputs[i] is measured
    // against the i-th one.
    for (int i = 0; i < 3; ++i) {
        EXPECT_LT(expect(textKey(i == 0   ? "item172"
                                 : i == 1 ? "item173"
                                          : "item174"))
                      .box.maxX(),
                  inputs[i].box.minX());
    }
    shot("bind");
    // Length decides several rows. A name of 5 characters gives login10, while one of 6 passes on
    // to the password check; 25 + 6 = 31 characters give login09. Passwords of 4 and 17 characters
    // give login12 and login11. The last pair differs in case alone, so the repetition must match
    // exactly.
    const std::pair<std::vector<std::string>, const char*> faults[] = {
        {{"anne sea@x.org", "Parrot42", "Parrot42"}, "login07"},
        {{"", "", ""}, "login07"},
        {{"anne@sea.org", "Parrot_42", "Parrot_42"}, "login08"},
        {{"a@b.co", "Parr", "Parr"}, "login12"},
        {{"a@b.c", "Parrot42", "Parrot42"}, "login10"},
        {{std::string(25, 'a') + "@b.org", "Parrot42", "Parrot42"}, "login09"},
        {{"anne@sea.org", std::string(17, 'p'), std::string(17, 'p')}, "login11"},
        {{"anne@sea.org", "Parrot42", "parrot42"}, "login04"},
    };
    for (const auto& [entries, tip] : faults) {
        submit(entries);
        expectMessage(tip);
    }
    // Has to stand before the valid submission, which does send a regist request.
    EXPECT_TRUE(requests("regist").empty());

    submit({"anne@sea.org", "Parrot42", "Parrot42"});
    EXPECT_EQ(lastRequest("regist").params.at("type"), "1");
    expectMessage("install05");
    expect(text("anne@sea.org"));
    EXPECT_EQ(requests("checkBind").size(), 1u);
    EXPECT_FALSE(sees(ofClass<engine::EditBox>()));
    shot("bound");
}

TEST_F(SettingsPagesJourney, SwitchingAsksFirstAndThenReloadsWithTheOtherAccount) {
    // The account to switch to must exist before the page is used. Quitting and logging in again
    // then puts the game under a different account.
    LogoMgr::instance()->regist("mary@sea.org", "Kraken77", protocol::REGIST_NEW_ACCOUNT);
    settle();
    quit();
    login(As::Veteran);
    pushScreen();
    openPage(PANEL_CHANGE);
    shot("switch");
    // A name of 5 characters gives login07 here, where the binding page answers that length with
    // login10.
    submit({"m@s.o", "Kraken77"});
    expectMessage("login07");

    submit({"mary@sea.org", "Kraken77"});
    expectMessage("install07");
    // Logins may already have been sent during the set-up, so the count is compared with its
    // earlier value and not with zero.
    const std::size_t logins = requests("login").size();
    cancel();
    EXPECT_EQ(requests("login").size(), logins);

    // Nothing is refilled: cancelling leaves the page open with both entries, and this tap asks
    // about the same pair again.
    tap(picture("all_queding.png"));
    expectMessage("install07");
    confirm();
    EXPECT_EQ(lastRequest("login").params.at("uName"), "mary@sea.org");
    // The player is gone as soon as the switch is confirmed, but the settings form still stands,
    // alone on its root and with touch off, until the status leaves GBS_IN_GAME.
    EXPECT_EQ(currentPlayer(), nullptr);
    EXPECT_FALSE(form<SystemSetForm>().m_bTouchEnabled);
    EXPECT_EQ(desktop().currentRoot()->forms().size(), 1u);
    waitUntil("the reloading", [] { return Keltra::instance()->getCurrentStatus() != GBS_IN_GAME; });
}

TEST_F(SettingsPagesJourney, TheDeletionFormOfItsOwnScreenLogsOutOnlyOnADeletion) {
    auto* scene = engine::create<SystemScene>();
    desktop().pushRoot(scene);
    scene->onShowDelRoleForm();
    form<DelRoleForm>();
    settle();
    shot("delete-form");
    // The box has not been filled yet, which gives a different text from the wrong word below.
    tap(picture("all_queding.png"));
    expectMessageText(tr("login12"));
    fill(ofClass<engine::EditBox>(), "delete!");
    tap(picture("all_queding.png"));
    expectMessageText(tr("item300"));

    fill(ofClass<engine::EditBox>(), "delete");
    // The scripted refusal serves one request. The second tap, with the word still in the box,
    // gets the ordinary answer and deletes the role.
    answerNext("deleteRole", R"({"delSucc": 0, "lastSec": 100})");
    tap(picture("all_queding.png"));
    expectMessage("install08");
    EXPECT_NE(currentPlayer(), nullptr);
    tap(picture("all_queding.png"));
    expectMessage("install04");
    form<LogoForm>();
    EXPECT_EQ(currentPlayer(), nullptr);
}

TEST_F(SettingsPagesJourney, TheCreditsFormClosesAndThePasswordFormOpensOnTheSettingsScreen) {
    auto* scene = engine::create<SystemScene>();
    desktop().pushRoot(scene);
    scene->onMakeTeamRoleForm();
    form<MakeTeamForm>();
    settle();
    // Every heading has a line beside it in its row.
    for (const char* heading : {"item303", "item304", "item305", "item306"}) {
        const engine::Rect box = expect(textKey(heading)).box;
        // A text counts as beside the heading when it starts right of it and their vertical spans
        // overlap. For a heading from y 100 to 120, a text from 110 to 130 matches, but one from
        // 120 to 140 does not, as the comparisons are strict.
        const bool answered = std::ranges::any_of(drive::look(), [&](const drive::Sight& sight) {
            return !sight.text.empty() && sight.box.minX() > box.maxX() && sight.box.minY() < box.maxY() &&
                   sight.box.maxY() > box.minY();
        });
        EXPECT_TRUE(answered) << tr(heading) << " stands alone";
    }
    shot("credits-form");
    tap(picture("all_guanbianniu.png"));
    expectGone(ofClass<MakeTeamForm>());
    scene->onShowReviseForm();
    form<PWReviseWForm>();
}

}  // namespace
