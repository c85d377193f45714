// Registration and the account login, which the links below the start button lead to.
#include "Classes/Keltra.h"
#include "Classes/gui/scene/Login/LoginForm.h"
#include "Classes/gui/scene/Login/RegisterForm.h"
#include "Classes/gui/scene/Logo/LogoForm.h"
#include "Classes/gui/scene/Server/ServerForm.h"
#include "engine/input/EditBox.h"
#include "tests/journeys/start/AccountsJourney.h"

namespace {

TEST_F(AccountsJourney, EachFaultHasItsTipAndSendsNothing) {
    tap(text("New account"));
    settle();
    shot("register");
    const std::pair<std::vector<std::string>, const char*> cases[] = {
        {{"anne@example", "secret", "secret"}, "login07"},
        {{std::string(19, 'a') + "@example.org", "secret", "secret"}, "login09"},
        {{"a@b.c", "short", "other"}, "login10"},
        {{"anne@example.org", "海盗海盗海盗", "secret"}, "login11"},
        {{"anne@example.org", "short", "short"}, "login12"},
        {{"anne@example.org", "secret", "Secret"}, "login04"},
    };
    for (const auto& [entries, tip] : cases) {
        submit(entries);
        expectMessage(tip);
    }
    tap(picture("login_cha.png"));

    tap(text("Log in by e-mail"));
    submit({"anne@example.org", "short"});
    expectMessage("login12");
    // One check at the end covers both forms, as a request from either would be counted here.
    EXPECT_THAT(requests(), testing::IsEmpty());
}

TEST_F(AccountsJourney, ARegisteredAccountLogsInWhateverItsPasswordHolds) {
    // A space, & and # have a meaning of their own in a URL's query, where the password arrives
    // whole only if they are escaped.
    const std::string password = "rum & tar #1";
    tap(text("New account"));
    submit({"anne@example.org", password, password});
    expectMessage("login02");
    form<ServerForm>();
    tap(picture("login_cha.png"));

    tap(text("Log in by e-mail"));
    EXPECT_EQ(expect<engine::EditBox>().getText(), "anne@example.org");
    wait(4);
    shot("login");
    // The wrong password differs only behind the #, so one cut short there would pass for the
    // right one.
    submit({"anne@example.org", "rum & tar #2"});
    expectMessage("login01");
    wait(1);  // as a player retypes; the account takes no password for a second after a wrong one
    submit({"anne@example.org", password});
    form<ServerForm>();
    tap(picture("login_cha.png"));
    form<LoginForm>();
}

}  // namespace
