/*
 * Plays through the settings and the account forms by tapping pictures and texts, then checks what
 * the screen shows, which requests were sent and whether a player is still logged in.
 * SettingsJourney reaches the settings from the harbour, so arrive() has to run before
 * openSettings(). The account tests register their account through LogoMgr first and then start
 * from the login form. Where entries are validated, the faulty ones come first, because the check
 * that no request went out can hold only until the valid entry is sent.
 */
#include "Classes/Keltra.h"
#include "Classes/gui/scene/Login/LoginForm.h"
#include "Classes/gui/scene/Logo/LogoForm.h"
#include "Classes/gui/scene/Server/ServerForm.h"
#include "Classes/gui/scene/settings/BackToForm.h"
#include "Classes/gui/scene/settings/PWReviseWForm.h"
#include "Classes/gui/scene/settings/SubPanel.h"
#include "Classes/gui/scene/settings/SystemScene.h"
#include "Classes/gui/scene/settings/SystemSetForm.h"
#include "Classes/login/LogoMgr.h"
#include "engine/input/EditBox.h"
#include "engine/io/KeyValueStore.h"
#include "engine/io/System.h"
#include "tests/journeys/home/HomeJourney.h"
#include "tests/journeys/start/AccountsJourney.h"

namespace {

class SettingsJourney : public HomeJourney {
protected:
    /// Its button is at the end of the harbour's row of features.
    void openSettings() {
        // Dragging the row 500 to the left brings its end, and with it the settings button, into
        // reach of the tap.
        dragBy(picture("main_renwu.png"), {-500, 0});
        tap(picture("main_xitong.png"));
        form<SystemSetForm>();
        settle();
    }
};

TEST_F(SettingsJourney, TheMenuSwitchesPagesAndTheContactButtonsOpenTheirAddresses) {
    arrive(As::Veteran);
    openSettings();
    form<SystemSetForm>();
    expect(textKey("item418"));
    shot("help");

    tap(picture("login_tuandui.png"));
    expect(textKey("sysset3"));
    EXPECT_FALSE(sees(textKey("item418")));
    shot("credits");

    std::vector<std::string> opened;
    // The handler holds a reference to opened, so it has to be removed before that vector goes out
    // of scope.
    engine::setLinkHandler([&opened](const std::string& url) { opened.push_back(url); });
    tap(picture("login_lianxi.png"));
    expect(textKey("syshttp3"));
    tap(picture("login_qianwang.png"));
    tap(picture("login_qianwang.png").nth(1));
    engine::setLinkHandler({});
    // Comparing the whole list demands one link per tap, in the order of the two buttons.
    EXPECT_EQ(opened, (std::vector<std::string>{tr("syshttp1"), tr("syshttp2")}));
    shot("contact");

    tap(picture("login_help.png"));
    expect(textKey("item418"));
    EXPECT_FALSE(sees(picture("login_qianwang.png")));
}

TEST_F(SettingsJourney, OnlyTheWordDeletesTheRoleAndARefusalSaysHowLongToWait) {
    arrive(As::Veteran);
    openSettings();
    tap(picture("login_shanchu.png"));
    expect(textKey("system3"));
    shot("delete");

    // Wrong case, a trailing blank and an empty box are all refused: the word is compared exactly,
    // without trimming.
    for (const char* word : {"Delete", "delete ", ""}) {
        fill(ofClass<engine::EditBox>(), word);
        tap(picture("all_queding.png"));
        expectMessage("install03");
    }
    EXPECT_TRUE(requests("deleteRole").empty());

    fill(ofClass<engine::EditBox>(), "delete");
    answerNext("deleteRole", R"({"delSucc": 0, "lastSec": 86400})");
    tap(picture("all_queding.png"));
    const gui::GBEventMessageBoxArg refusal = expectMessage("install08");
    // 86400 seconds are exactly one day and are shown as 2, the whole days plus one. The
    // daysToWait cases below follow the same rule: 0 and 86399.5 give 0 + 1, and 172800 gives 2 +
    // 1.
    EXPECT_EQ(refusal.styles.at("*tag1*").text, "2");
    form<SystemSetForm>();

    // The refusal leaves the form open with the word in its box, so another tap is enough to ask
    // again.
    tap(picture("all_queding.png"));
    expectMessage("install04");
    form<LogoForm>();
    EXPECT_EQ(currentPlayer(), nullptr);
    EXPECT_EQ(SubPanel::daysToWait(0), 1);
    EXPECT_EQ(SubPanel::daysToWait(86399.5), 1);
    EXPECT_EQ(SubPanel::daysToWait(2 * 86400), 3);
}

/// The pages that no button leads to, and the screens of the account login.
using AccountPagesJourney = AccountsJourney;

TEST_F(AccountPagesJourney, APasswordWithSignsAndBlanksIsChangedAndLogsIn) {
    // The blank, & and # have special meanings in URLs, so a value passed on unescaped could
    // arrive cut or changed. The request parameters are therefore compared with the entries in
    // full.
    const std::string name = "anne &#1@sea.org";
    LogoMgr::instance()->regist(name, "Parrot42", protocol::REGIST_NEW_ACCOUNT);
    settle();
    openLogin();
    tap(textKey("item327"));
    form<PWReviseWForm>();
    shot("change-password");

    // Two empty new passwords are equal but still give login04, not the login12 that 5 characters
    // get. The name of 5 characters gives login07 here, while the recovery form answers the same
    // name with login10.
    const std::pair<std::vector<std::string>, const char*> faults[] = {
        {{"anne@sea", "Parrot42", "Kraken77", "Kraken77"}, "login07"},
        {{"a@b.c", "", "", ""}, "login07"},
        {{name, "Parrot42", "", ""}, "login04"},
        {{name, "Parrot42", "kraken77", "Kraken77"}, "login04"},
        {{name, "Parrot42", "Krak7", "Krak7"}, "login12"},
        {{name, "Parrot42", std::string(17, 'k'), std::string(17, 'k')}, "login11"},
    };
    for (const auto& [entries, tip] : faults) {
        submit(entries);
        expectMessage(tip);
    }
    EXPECT_TRUE(requests("changePwd").empty());

    const std::string password = "rum & tar #1";
    submit({name, "Parrot42", password, password});
    EXPECT_EQ(lastRequest("changePwd").params.at("uName"), name);
    EXPECT_EQ(lastRequest("changePwd").params.at("newPwd"), password);
    // Nothing is entered between the two requests: the change itself leads to a login with the new
    // password.
    EXPECT_EQ(lastRequest("login").params.at("passWord"), password);
    expectMessage("login15");
    form<ServerForm>();
}

TEST_F(AccountPagesJourney, RecoveryAsksForAWellFormedNameAndEmptiesItsBox) {
    LogoMgr::instance()->regist("Anne.B@sea.org", "Parrot42", protocol::REGIST_NEW_ACCOUNT);
    settle();
    openLogin();
    tap(textKey("item181"));
    form<BackToForm>();
    shot("recover-password");
    // Form is judged before length: the third name has 2 + 38 + 5 = 45 characters but gets
    // login07, like the one with a blank. A well-formed name of 24 + 8 = 32 characters gets
    // login09.
    const std::pair<std::string, const char*> faults[] = {
        {"", "login07"},
        {"a b@sea.org", "login07"},
        {"x#" + std::string(38, 'a') + "@s.io", "login07"},
        {"a@b.c", "login10"},
        {std::string(24, 'a') + "@sea.org", "login09"},
    };
    for (const auto& [name, tip] : faults) {
        submit({name});
        expectMessage(tip);
    }
    EXPECT_TRUE(requests("recoveryPwd").empty());
    submit({"Anne.B@sea.org"});
    EXPECT_EQ(lastRequest("recoveryPwd").params.at("uName"), "Anne.B@sea.org");
    expectMessage("login16");
    EXPECT_EQ(expect<engine::EditBox>().getText(), "");

    tap(picture("login_cha.png"));
    form<LoginForm>();
}

}  // namespace
