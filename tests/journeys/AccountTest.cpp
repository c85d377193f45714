// The login flows against the local server, without their screens.
#include <filesystem>
#include <fstream>

#include "Classes/GBEvent.h"
#include "Classes/Keltra.h"
#include "Classes/entity/EntityMgr.h"
#include "Classes/login/LogoMgr.h"
#include "Classes/login/PasswordSeal.h"
#include "Classes/login/UserData.h"
#include "Classes/platform/Platform.h"
#include "engine/io/Files.h"
#include "engine/io/KeyValueStore.h"
#include "engine/scene/Director.h"
#include "server/Secrets.h"
#include "tests/journeys/Journey.h"

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

namespace {

constexpr const char* kName = "anne@sea.org";
constexpr const char* kPassword = "Parrot42";
constexpr const char* kNewPassword = "Kraken77";

// The random part keeps journeys that run side by side, or leftovers of an aborted one, out of
// each other's profiles.
std::string uniqueFolder() {
    return testing::TempDir() + "keltra-account-" + server::secrets::randomId();
}

// Plays the account flows by calling LogoMgr directly and records the account events that come
// back. BaseObject supplies listen(). A test calls a flow, then events(), status() or
// expectMessage() to see its outcome.
class AccountJourney : public Journey, public BaseObject {
protected:
    /// With a profile that is kept, so that the server's database is a file in it.
    AccountJourney() : Journey({.profile = uniqueFolder()}) {}

    void SetUp() override { startGame(); }

    void TearDown() override {
        Journey::TearDown();
        // The folder goes last, after the base has taken down the game that keeps its database
        // there.
        std::filesystem::remove_all(engine::files::profileFolder());
    }

    void startGame() {
        abandonLoginDialog(true);
        skipLoading();
        // Runs again after each restart, because the listeners of the game before do not carry
        // over: after a restart the tests still expect each event once.
        for (const GBEVENT_ID id : {GBE_LOGIN_RESULT, GBE_PLATFORM_LOGIN, GBE_ACCOUNT_BOUND,
                                    GBE_REGISTER_SUCCESS, GBE_PASSWORD_CHANGED, GBE_PASSWORD_RECOVERY_RESULT,
                                    GBE_ACCOUNT_SWITCHED, GBE_CODE_SENT, GBE_ROLE_DELETED}) {
            listen(id, [this, id] { m_events.push_back(id); });
        }
    }

    // The profile stays the same across the restart, so the new game finds the accounts, the key
    // and the database of the one before.
    void restartGame() {
        quit();
        startGame();
    }

    /// The account's events since the last call, once all replies are in.
    std::vector<GBEVENT_ID> events() {
        settle();
        // The exchange leaves the list empty, so a call whose result is dropped serves to clear
        // away the events of a preparation step.
        return std::exchange(m_events, {});
    }

    // The state changes only when replies arrive, so it has to be read after settling.
    GBStatusID status() {
        settle();
        return Keltra::instance()->getCurrentStatus();
    }

    static LogoMgr& account() { return *LogoMgr::instance(); }

private:
    std::vector<GBEVENT_ID> m_events;
};

// Follows one role through three starts of the game: created by a new guest, found again by the
// known guest, then bound to a named account and deleted. The login type at each start shows what
// the profile has remembered.
TEST_F(AccountJourney, AGuestCreatesARoleComesBackBindsItAndDeletesIt) {
    EXPECT_EQ(account().getAccLoginType(), LogoMgr::ACC_NEW_GUEST);
    account().playLogin();
    ASSERT_EQ(status(), GBS_ROLE);
    // The refused name leaves the game at the role screen, so the second attempt needs no new
    // login.
    account().newRoleLogin(3, "Anne Bonny");
    expectMessage("login17");
    account().newRoleLogin(3, "Anne");
    EXPECT_EQ(status(), GBS_STORY);
    EXPECT_NE(currentPlayer(), nullptr);

    restartGame();
    EXPECT_EQ(account().getAccLoginType(), LogoMgr::ACC_KNOWN_GUEST);
    account().playLogin();
    ASSERT_EQ(status(), GBS_IN_GAME);
    EXPECT_TRUE(account().isOwnActor(server::REALM_FRESH));
    // The 3 given to newRoleLogin() comes back as the picture in the server list's role.
    EXPECT_EQ(account().getServerList()->getLastServer()->role.queryInt("imgID"), 3);

    account().regist(kName, kPassword, protocol::REGIST_BIND_GUEST);
    EXPECT_THAT(events(), ElementsAre(GBE_ACCOUNT_BOUND));
    account().checkBind();
    settle();
    EXPECT_EQ(lastRequest("checkBind").reply["bound"], 1);

    restartGame();
    EXPECT_EQ(account().getAccLoginType(), LogoMgr::ACC_NAMED);
    account().playLogin();
    ASSERT_EQ(status(), GBS_IN_GAME);
    // The guest's role is now reached by the named account, so binding has moved it and not made a
    // new one.
    EXPECT_EQ(roleState()["name"], "Anne");

    Keltra::instance()->deleRole();
    EXPECT_THAT(events(), ElementsAre(GBE_ROLE_DELETED));
    // The session outlives its role: entering the server again leads to the creation of another.
    account().serverLogin();
    EXPECT_EQ(status(), GBS_ROLE);
}

TEST_F(AccountJourney, ARegisteredPasswordCanBeChangedAndIsNeverWrittenInTheClear) {
    account().regist(kName, kPassword, protocol::REGIST_NEW_ACCOUNT);
    EXPECT_THAT(events(), ElementsAre(GBE_REGISTER_SUCCESS, GBE_PASSWORD_CHANGED));
    account().regist(kName, kNewPassword, protocol::REGIST_NEW_ACCOUNT);
    expectMessage("login03");
    account().revisePW(kName, "Wrong123", kNewPassword);
    expectMessage("login01");
    wait(1);  // an account takes no password for a second after a wrong one
    account().revisePW(kName, kPassword, kNewPassword);
    // A changed password is announced by the same pair of events as a new account, so a listener
    // cannot tell the two apart by the events alone.
    EXPECT_THAT(events(), ElementsAre(GBE_REGISTER_SUCCESS, GBE_PASSWORD_CHANGED));

    account().changeLogin(kName, kPassword);
    expectMessage("login01");
    wait(2);  // the second wrong one, which the right one between did not make forgotten
    account().changeLogin(kName, kNewPassword);
    EXPECT_THAT(events(), ElementsAre(GBE_ACCOUNT_SWITCHED));
    // In this mode the login stops at its result instead of going on into the game.
    account().setLoginMode(LogoMgr::LOGIN_CHOOSE_SERVER);
    account().playLogin();
    EXPECT_THAT(events(), ElementsAre(GBE_LOGIN_RESULT));

    const std::string session = lastRequest("login").reply["sid"].asString();
    // Without the database in a file the search below could pass by having nothing to look
    // through.
    ASSERT_TRUE(engine::files::exists(engine::files::writablePath() + "server.db"));
    // The passwords are sought in each file of the profile, the session id only in the logs.
    for (const auto& file : std::filesystem::recursive_directory_iterator(engine::files::profileFolder())) {
        const std::string bytes = engine::files::read(file.path().string()).value_or("");
        for (const char* password : {kPassword, kNewPassword})
            EXPECT_EQ(bytes.find(password), std::string::npos) << file;
        if (file.path().extension() == ".log") {
            EXPECT_THAT(bytes, Not(HasSubstr(session)));
        }
    }
}

TEST_F(AccountJourney, ASealedPasswordNeedsItsKey) {
    const std::string keyFile = engine::files::writablePath() + "password.key";
    const std::string sealed = sealPassword(kPassword);
    using std::filesystem::perms;
    EXPECT_EQ(std::filesystem::status(keyFile).permissions(), perms::owner_read | perms::owner_write);
    EXPECT_EQ(unsealPassword(sealed), kPassword);
    // Sealing the same password twice gives different texts, so sealed passwords cannot be
    // compared with each other; they have to be unsealed first.
    EXPECT_NE(sealPassword(kPassword), sealed);
    // Text cut at the front, one character too long, with a strange beginning, or not sealed at
    // all: unsealing has to survive these without throwing.
    for (const std::string& damaged :
         {sealed.substr(2), sealed + "0", "zz" + sealed, std::string(kPassword)}) {
        EXPECT_EQ(unsealPassword(damaged), "");
    }

    account().saveAccount("7", kName, kPassword);
    // The saved password can no longer be unsealed without its key, so the named account is passed
    // over and the login falls back to the guest.
    std::filesystem::remove(keyFile);
    EXPECT_EQ(account().getAccLoginType(), LogoMgr::ACC_KNOWN_GUEST);
}

TEST_F(AccountJourney, RecoveryAndCodesAreAnswered) {
    // Nobody has registered this name yet, and the next one is no address. Both requests end in a
    // message and raise no event.
    account().backtoPassword(kName);
    expectMessage("login18");
    account().sendGetCode("anne");
    expectMessage("login35");
    EXPECT_THAT(events(), IsEmpty());

    account().regist(kName, kPassword, protocol::REGIST_NEW_ACCOUNT);
    // Clears the registration's events, so that the last check sees only those of the recovery and
    // the code.
    events();
    account().backtoPassword(kName);
    account().sendGetCode(kName);
    expectMessage("login34");
    EXPECT_THAT(events(), ElementsAre(GBE_PASSWORD_RECOVERY_RESULT, GBE_CODE_SENT));
}

TEST_F(AccountJourney, AccountStateFiveRefusesALoginButNotARegistration) {
    // Indexed by state - 1: state 3, for example, sends {"accState": 3} and expects tips[2],
    // "login07". States 4 and 5 share a message.
    const char* tips[] = {"login01", "login03", "login07", "login08", "login08"};
    for (int state = 1; state <= 5; ++state) {
        answerNext("login", R"({"accState": )" + std::to_string(state) + "}");
        account().accountLogin(kName, kPassword);
        expectMessage(tips[state - 1]);
    }
    // The same state 5 that refused a login above is here a success, with the type telling that a
    // guest was bound.
    answerNext("regist", R"({"accState": 5, "type": 1})");
    account().regist(kName, kPassword, protocol::REGIST_BIND_GUEST);
    EXPECT_THAT(events(), ElementsAre(GBE_ACCOUNT_BOUND));
}

TEST_F(AccountJourney, ThePlatformSignsInOnALaterFrameWithTheProfilesToken) {
    wait(0.1);
    abandonLoginDialog(false);
    onOpenKestroLoginDialog();
    // The call only asks for the sign-in. The answer comes with the next step, so a caller must
    // not count on being signed in when it returns.
    EXPECT_FALSE(account().isPlatformStarted());
    step();
    EXPECT_THAT(events(), ElementsAre(GBE_PLATFORM_LOGIN));
    EXPECT_EQ(account().getPlatformDisplayName(), "tester");
    EXPECT_EQ(engine::KeyValueStore::instance().getString("UID"), "");
    const ParamMap first = lastRequest("login").params;
    // The token goes to the server just as it stands in the profile's file.
    EXPECT_EQ(first.at("pfToken"), engine::files::read(engine::files::writablePath() + "platform.token"));

    account().kestroLogin("", "", "");
    settle();
    // A repeated sign-in has to send the very same parameters, token included.
    EXPECT_EQ(lastRequest("login").params, first);

    onLogout();
    EXPECT_TRUE(engine::Director::instance().hasEnded());
}

TEST_F(AccountJourney, ALoginReplyOfTheWrongShapeShowsTheBoxAndTakesNothing) {
    // A sound list entry, so that the replies built around it are wrong in one place only: the
    // type of a session, user or last server id, for instance, or a session id that is missing.
    // The other replies damage the list or a field of its entries.
    const std::string server = R"({"server": {"id": 1, "state": 0, "address": "127.0.0.1", "port": 1}})";
    const std::string bad[] = {
        R"({"uid": "u1", "sid": 7, "sLst": "x"})",
        R"({"uid": "u1", "sid": "7", "sLst": [)" + server + "]}",
        R"({"uid": "u1", "sid": 7.5, "sLst": [)" + server + "]}",
        R"({"uid": "u1", "sLst": [)" + server + "]}",
        R"({"uid": 5, "sid": 7, "sLst": [)" + server + "]}",
        R"({"uid": "u1", "sid": 7, "lastServer": "1", "sLst": [)" + server + "]}",
        R"({"uid": "u1", "sid": 7, "sLst": ["x"]})",
        R"({"uid": "u1", "sid": 7, "sLst": [{"server": {"id": 1, "state": 0, "port": 1}}]})",
        R"({"uid": "u1", "sid": 7, "sLst": [{"server": {"id": 1, "state": 0, "address": "a", "port": []}}]})",
        R"({"uid": "u1", "sid": 7, "sLst": [{"server": {"id": "1", "state": 0, "address": "a", "port": 1}}]})",
    };
    for (const std::string& reply : bad) {
        answerNext("login", reply);
        account().playLogin();
        expectMessageText("Server returns error datas!");
        // Most of these replies hold a usable uid. It must not be taken over when another part
        // fails, so the reply has to be checked as a whole before anything is stored.
        EXPECT_EQ(account().getUid(), "") << reply;
        EXPECT_EQ(account().getServerList()->getCurrentServer(), nullptr) << reply;
    }
    // The login server and the game server are both asked with "login". One request for each bad
    // reply therefore means that none went on to the second.
    EXPECT_EQ(requests("login").size(), std::size(bad)) << "No game server was asked.";
    EXPECT_EQ(account().getAccLoginType(), LogoMgr::ACC_NEW_GUEST);

    // No answer is prepared this time, so the local server replies, and the failures before have
    // left nothing that hinders a good login.
    account().playLogin();
    EXPECT_EQ(status(), GBS_ROLE);
}

TEST_F(AccountJourney, AGameLoginWithoutThePlayerShowsTheBoxAndLeavesNobodyLoggedIn) {
    // Its missing wallet refuses it before any record is read.
    tamper({.command = "login"});  // the login server's
    // The game server's reply names a role, but none of its data.
    answerNext("login", R"({"roleState": 0, "rid": "1"})");
    // One playLogin() sends two requests named "login". The first passes through to the login
    // server, and the second meets the prepared reply.
    account().playLogin();
    expectMessageText("Server returns error datas!");
    EXPECT_EQ(currentPlayer(), nullptr);
    EXPECT_EQ(status(), GBS_LOGO);
}

TEST_F(AccountJourney, AFullClosedOrUnlistedServerIsNotAsked) {
    // No server has the id 0 of lastServer, so the recommended 5 is chosen. Two entries carry that
    // id and the first one counts: its state 2 brings up login24, where the second, in state 0,
    // would have been asked.
    answerNext("login", R"({"uid": "u1", "sid": 7, "lastServer": 0, "recomServer": 5, "sLst": [
        {"server": {"id": 5, "name": "Bay", "state": 2, "address": "a", "port": 1}, "role": {"name": "Anne"}},
        {"server": {"id": 5, "name": "Bay", "state": 0, "address": "a", "port": 1}},
        {"server": {"id": 3, "name": "Bay", "state": 3, "address": "b", "port": 80}}]})");
    account().guestLogin();
    expectMessage("login24").handler(MBCLICK_NO);
    // The role in the first entry makes server 5 the player's own; server 3 comes without one.
    EXPECT_TRUE(account().isOwnActor(5));
    EXPECT_FALSE(account().isOwnActor(3));

    ServerList& list = *account().getServerList();
    // The list has no server 4, so both calls below have to return without a request or a change
    // of state.
    list.currentId = 4;
    account().serverLogin();
    account().newRoleLogin(1, "Anne");
    EXPECT_EQ(status(), GBS_LOGO);

    list.currentId = 3;
    // Address "b" and port 80 of the entry make up the URL.
    EXPECT_EQ(list.getCurrentServer()->SERVER_URL(), "http://b:80/g?");
    account().serverLogin();
    expectMessage("login23").handler(MBCLICK_YES);
    EXPECT_EQ(status(), GBS_SERVER_LIST);
    // The one request is that of guestLogin(); none of the later attempts sent anything.
    EXPECT_EQ(requests().size(), 1u);

    // A null value empties the list but leaves currentId as it was. The id alone thus proves
    // nothing, and getCurrentServer() has to be checked for null.
    list.initServerList(Json::Value());
    EXPECT_EQ(list.currentId, 3);
    EXPECT_EQ(list.getCurrentServer(), nullptr);
}

TEST_F(AccountJourney, UserDataIsWrittenOnRequestAndSurvivesABadFile) {
    UserData first;
    first.writeData("ship", "Petrel");
    EXPECT_EQ(first.getData("ship"), "Petrel");
    EXPECT_EQ(engine::files::read(USER_DATA_FILE), "");
    first.flush();
    // A second UserData reads the file anew, so it sees what flush() has written and not the
    // memory of the first.
    EXPECT_EQ(UserData().getData("ship"), "Petrel");

    expectProblem("invalid json resource file '/sdcard/keltra/user.dat'.");
    // The first text breaks off in the middle, the second is valid JSON but no object. Either way
    // the data starts out without entries, and the next flush replaces the bad file.
    for (const char* bad : {"{\"ship\": ", "[1]"}) {
        engine::files::writeAtomically(USER_DATA_FILE, bad);
        UserData damaged;
        EXPECT_EQ(damaged.getData("ship"), "");
        damaged.writeData("port", "Dawn");
        damaged.flush();
        EXPECT_EQ(UserData().getData("port"), "Dawn");
    }
}

/// A profile that has been played in, whose platform token is damaged.
std::string profileWithADamagedToken() {
    const std::string folder = uniqueFolder();
    // The stream below creates files but no folders.
    std::filesystem::create_directories(folder);
    // The settings file marks the profile as played in; without it the damaged token would be
    // replaced by a new one.
    for (const auto& [name, contents] :
         {std::pair{"settings.txt", ""}, std::pair{"platform.token", "\x01 damaged"}}) {
        std::ofstream(folder + "/" + name) << contents;
    }
    return folder;
}

// The profile is filled while the base's argument is evaluated, so the files are in place before
// the journey begins.
class DamagedTokenJourney : public Journey {
protected:
    DamagedTokenJourney() : Journey({.profile = profileWithADamagedToken()}) {}

    void TearDown() override {
        Journey::TearDown();
        std::filesystem::remove_all(engine::files::profileFolder());
    }
};

TEST_F(DamagedTokenJourney, SigningInSaysWhereTheDamagedTokenWasKept) {
    const std::string token = engine::files::writablePath() + "platform.token";
    skipLoading();
    onOpenKestroLoginDialog();
    const gui::GBEventMessageBoxArg box = expectMessage("platform01");
    EXPECT_THAT(box.text, HasSubstr(token + ".damaged"));
    EXPECT_EQ(engine::files::read(token + ".damaged"), "\x01 damaged");
    EXPECT_FALSE(engine::files::exists(token)) << "No new token takes its place.";
    // The sign-in ends with the box: without a token the server is not asked.
    EXPECT_THAT(requests("login"), IsEmpty());
    wait(1);
    shot("damaged-token");
}

}  // namespace
