/*
 * Replays sea battles from records that the server's own rules produce and checks what the player
 * sees, from the first shot to the result plate and on to the boarding or the harbour.
 * SeaBattleJourney builds a record with record(), hands it to SeaBattleScene::play and tells by
 * the root screen and a count of closing events how the battle ended. Derived fixtures repeat
 * fights in several window sizes, or for several battle types, and compare the replay with the
 * record or with the design's window. A test that plays several fights must get back to the
 * harbour between them, by a tap or through abandon().
 */
#include <algorithm>
#include <limits>

#include "Classes/entity/Dock/Sail.h"
#include "Classes/gui/TutorialGuide.h"
#include "Classes/gui/form/ReadyForm.h"
#include "Classes/gui/scene/Dock/sea_battle/BattleShip.h"
#include "Classes/gui/scene/Dock/sea_battle/SeaBattleScene.h"
#include "Classes/gui/scene/Dock/sea_battle/SeaResultForm.h"
#include "engine/base/Random.h"
#include "engine/io/KeyValueStore.h"
#include "server/battle/Boarding.h"
#include "server/battle/SeaBattle.h"
#include "server/model/Document.h"
#include "tarsex/tarsex_gui/common/GxAlignment.h"
#include "tests/journeys/shell/BlankScreenJourney.h"

namespace {

using server::object;

constexpr double kLongestBattle = 150;
// Tapping here closes a result plate or moves a dialogue on.
constexpr Vec2 kOpenWater{60, 300};
// How far from the middle of its plate a result's detail may stand, in design points, and how much of the
// plate's height it fills at least.
constexpr float kOffMiddle = 6;
constexpr float kLeastHeldShare = 0.4f;
constexpr const char* kMonsters[] = {"sea_shayu", "sea_haigui", "sea_pipa", "sea_zhangyu", "sea_youlingship"};
constexpr const char* kSkills[] = {"skill_ship01", "skill_ship02", "skill_ship03", "skill_ship04",
                                   "skill_ship05", "skill_ship07", "skill_ship08"};

// Chooses the foe in variedRecord(): a duel meets another captain's ship, the other types meet a
// monster. BATTLE_TYPE_KELTRA and BATTLE_TYPE_SEA_TREASURE are not duels here, so their replays
// use monsters too.
bool isDuel(BATTLE_TYPE type) {
    return type == BATTLE_TYPE_ROB || type == BATTLE_TYPE_ARENA || type == BATTLE_TYPE_SEA_BOSS;
}

class SeaBattleJourney : public BlankScreenJourney {
protected:
    using BlankScreenJourney::BlankScreenJourney;

    void SetUp() override {
        BlankScreenJourney::SetUp();
        // The root as it stands before any battle. isBackInHarbour() compares against this very
        // pointer, so a new screen that merely looks the same does not count as the harbour.
        m_harbour = desktop().getCurrentRoot();
        listen(GBE_BATTLE_RESULT_CLOSED, [this] { ++m_closings; });
    }

    /// The server's record of a boarding, with the fight at sea against `foe` in front of it.
    Json::Value record(const std::string& foe,
                       const std::function<void(server::Warship&, server::Warship&)>& arm) {
        // Filled by reference inside the editRole callback and copied from the command's reply
        // there, after both fights have written to it. The boarding is fought first and the fight
        // at sea is then added to the same reply.
        Json::Value reply;
        editRole(As::Veteran, [&](server::Command& command) {
            server::fightRole(command, *command.realm().findRoleByName("Sunniva"));
            server::Warship own = server::flagship(command);
            server::Warship enemy = own;
            enemy.resId = foe;
            // The prefix takes in raiders such as "sea_raider5" as well as monsters: both get a
            // ship from the server's tables in place of the copy of the player's own, and the
            // reply loses its opponent's name. A foe such as "shipeq_clothes_4" keeps the player's
            // attributes under another look.
            if (foe.starts_with("sea_")) {
                enemy = server::seaMonster(command.tables(), foe, 40);
                command.reply().removeMember("oName");
            }
            // Runs after the foe is settled, so that what a test sets on either ship is not
            // overwritten by the table's values.
            arm(own, enemy);
            server::fightAtSea(command, own, enemy);
            reply = command.reply();
        });
        // Gives each record the silver, experience and treasure piece that the result plates write
        // out, such as the "+240" awaited after a won raider fight.
        server::merge(reply, object({{"fightCoin", 240}, {"earnExp", 35}, {"trID", "bw_2_3"}}));
        return reply;
    }

    /// A short fight with a certain outcome.
    Json::Value record(const std::string& foe, ShipWin outcome) {
        // Both ships get the same strength and no skills, and the intended winner has 3000 hit
        // points against 900, so the longer-lived ship decides the fight. Any outcome other than
        // SHIP_WON strengthens the enemy.
        return record(foe, [outcome](server::Warship& own, server::Warship& enemy) {
            own.attributes = enemy.attributes = {.hp = 900, .str = 300, .accurate = 10000};
            own.figurehead = own.innate = enemy.figurehead = enemy.innate = {};
            (outcome == SHIP_WON ? own : enemy).attributes.hp = 3000;
        });
    }

    // Puts the player on a voyage in "haiyu01", the same area whose buffs the monster test fills,
    // and stores the speed under "sail_speed". It has to run before play() for the battle to start
    // in that state.
    void putToSea(float speed) {
        thePlayer().m_sail->m_onSea = true;
        thePlayer().m_sail->m_oceanID = "haiyu01";
        engine::KeyValueStore::instance().setFloat("sail_speed", speed);
    }

    /// What the result tells below its headline, in the taller of its two plates, stands about the plate's
    /// middle and fills it: a plate for three rows holds a text or three rows, and fewer rows have a shorter
    /// plate.
    void expectDetailFillsItsPlate() {
        std::vector<drive::Sight> plates = picture("all_di5_").within(ofClass<SeaResultForm>()).find();
        // These assertions leave this helper alone, not the test that called it: after a failure
        // here the caller goes on with its next line.
        ASSERT_EQ(plates.size(), 2u);
        const drive::Sight& detail =
            std::ranges::max(plates, {}, [](const drive::Sight& plate) { return plate.box.size.height; });
        ASSERT_FALSE(detail.node->getChildren().empty()) << "the result's plate holds nothing";
        float bottom = std::numeric_limits<float>::max();
        // For floats, lowest() is the most negative value, whereas min() is the smallest positive
        // one and would hide a part lying below zero.
        float top = std::numeric_limits<float>::lowest();
        for (const engine::Node* part : detail.node->getChildren()) {
            bottom = std::min(bottom, part->worldBox().minY());
            top = std::max(top, part->worldBox().maxY());
        }
        // World boxes are in window points, so the tolerance of 6 design points is scaled with the
        // window. The share below is a ratio and needs no scaling: in a plate 100 high the
        // contents must span at least 40.
        EXPECT_NEAR((bottom + top) / 2, detail.box.centre().y, kOffMiddle * windowFitScale());
        EXPECT_GE(top - bottom, kLeastHeldShare * detail.box.size.height);
    }

    bool isBackInHarbour() { return desktop().getCurrentRoot() == m_harbour; }
    // Leaves a battle without closing its result, by taking the top root off; the step lets a
    // frame pass before the caller looks at the screen again.
    void abandon() {
        desktop().popRoot();
        step();
    }

    gui::Root* m_harbour = nullptr;
    int m_closings = 0;
};

TEST_F(SeaBattleJourney, EachKindOfBattleEndsWithItsResultAndGoesOnToLandOrBack) {
    // An empty result means that the fight shows no plate at sea and goes straight to the
    // boarding, as when raiders win. With a plate and boards set, the tap on the plate leads on to
    // the boarding instead of the harbour.
    const struct {
        BATTLE_TYPE type;
        const char* foe;
        ShipWin outcome;
        std::string result;
        bool boards;
    } kCases[] = {
        {BATTLE_TYPE_SEA_MONSTER, "sea_shayu", SHIP_WON, "PVEWinForm", false},
        {BATTLE_TYPE_SEA_MONSTER, "sea_zhangyu", SHIP_LOST, "OctopusLoseForm", false},
        {BATTLE_TYPE_KELTRA, "sea_raider5", SHIP_WON, "PVEWinForm", false},
        {BATTLE_TYPE_KELTRA, "sea_raider5", SHIP_LOST, "", true},
        {BATTLE_TYPE_SEA_TREASURE, "sea_raider2", SHIP_WON, "RobWinForm", false},
        {BATTLE_TYPE_SEA_TREASURE, "sea_raider2", SHIP_LOST, "", true},
        {BATTLE_TYPE_ROB, "shipeq_clothes_4", SHIP_WON, "PVPWinForm", true},
        {BATTLE_TYPE_SEA_BOSS, "shipeq_clothes_8", SHIP_LOST, "SeaPVPLoseForm", true},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(testing::Message() << "type " << c.type << ", outcome " << c.outcome);
        m_closings = 0;
        SeaBattleScene::play(c.type, record(c.foe, c.outcome));
        form<ReadyForm>();
        if (!c.result.empty()) {
            expect(ofClass(c.result), kLongestBattle);
            wait(0.5);
            shot(c.result);
            expectDetailFillsItsPlate();
            tap(kOpenWater);
        }
        // The closing event belongs to battles that end at sea. When a boarding follows, the tap
        // that closes the plate must not send it yet.
        EXPECT_EQ(m_closings, c.boards ? 0 : 1);
        if (c.boards) {
            expect(ofClass("BattleForm"), kLongestBattle);
            EXPECT_FALSE(sees(ofClass("SeaBattleForm")));
            abandon();
        }
        // The next case has to start from the harbour, so a battle that is still open stops the
        // whole test here.
        ASSERT_TRUE(isBackInHarbour());
    }
}

TEST_F(SeaBattleJourney, SilverLostToRaidersStandsOnAPlateOfOneRow) {
    ui().showKeltraLoseForm(record("sea_raider5", SHIP_LOST));
    form<SeaResultForm>();
    wait(0.5);
    expectDetailFillsItsPlate();
    shot("silver-lost");
}

TEST_F(SeaBattleJourney, MonstersStrikeBackAndDropTheirLoot) {
    putToSea(0.8f);
    Sail& sail = *thePlayer().m_sail;
    SailItem prize{json::at(tables().item(), "cl_pearl"), 1};
    // The sail keeps the address of a local variable, which is why the pointer is cleared at the
    // end of the test, before prize goes out of scope.
    sail.m_lastFightReward = &prize;
    Json::Value& buffs = sail.getSeaArea("haiyu01")->m_lastBuffs;
    // The buffs are put in as type 2 and then type 1, and each must come out beside its own name:
    // type 1 as item247 with 20%, type 2 as item248 with 15%.
    buffs.append(object({{"type", 2}, {"value", 15}}));
    buffs.append(object({{"type", 1}, {"value", 20}}));

    for (const std::string monster : kMonsters) {
        Json::Value reply = record(monster, SHIP_WON);
        reply["fightRewardLst"].append(object({{"resID", "cl_pearl"}}));
        SeaBattleScene::play(BATTLE_TYPE_SEA_MONSTER, reply);
        expect(text(tr("item247") + "+ 20%"));
        expect(text(tr("item248") + "+ 15%"));
        expect(ofClass("DropIcon"));
        EXPECT_EQ(picture(BattleShip::kCoinPicture).find().size(), 3u);
        wait(0.3);
        shot(monster + "-hit");
        // The octopus gets a longer wait than the others, so that its picture is taken during its
        // attack.
        wait(monster == "sea_zhangyu" ? 0.95 : 0.75);
        shot(monster + "-attack");
        expect(picture(json::asString(prize.config, "iconPath")), kLongestBattle);
        expect(text(json::asString(prize.config, "name") + " x1"), kLongestBattle);
        shot("prize");
        tap(kOpenWater);
        EXPECT_TRUE(isBackInHarbour());
    }
    // One closing for each of the five monsters. The raider fight below comes after this count
    // because its plate is never tapped.
    EXPECT_EQ(m_closings, std::ssize(kMonsters));

    // The sail still holds the pearl as its last reward, which is what gives the check below its
    // meaning: a raider's plate must not show it.
    SeaBattleScene::play(BATTLE_TYPE_KELTRA, record("sea_raider1", SHIP_WON));
    expect(text("+240"), kLongestBattle);
    EXPECT_FALSE(sees(text(" x1"))) << "that prize is from an earlier fight";
    sail.m_lastFightReward = nullptr;
}

TEST_F(SeaBattleJourney, ATrapWoundsTheShipBeforeSkillsAreTraded) {
    // A trap of 20 percent on 5000 hit points costs 1000, the "-1000" awaited first. By the time a
    // skill is named, the trap's red frame must be gone.
    SeaBattleScene::play(BATTLE_TYPE_ROB,
                         record("shipeq_clothes_1", [](server::Warship& own, server::Warship& enemy) {
                             own.attributes = enemy.attributes = {.hp = 5000, .str = 300, .accurate = 10000};
                             own.trapPercent = 20;
                             own.figurehead = {"skill_ship08", 20, 100};
                             enemy.figurehead = {"skill_ship03", 20, 100};
                         }));
    expect(text("-1000"));
    wait(0.5);
    shot("trap");
    expect(text("Fire Shot"));
    EXPECT_FALSE(sees(ofClass("RedFrameWgt")));
    wait(0.5);
    shot("skill");
    expect(ofClass("Bomb"));
    wait(0.3);
    shot("fire-shot");
    expect(picture("debuff_11.png"));
    // nth() counts from zero, so this waits for a third ball to be on the screen together with the
    // others.
    expect(ofClass("Bomb").nth(2));
    wait(0.25);
    shot("volley");
}

TEST_F(SeaBattleJourney, AnUnopposedRobberBoardsAtOnceAndAFailedOneTurnsBack) {
    Json::Value reply = record("shipeq_clothes_2", SHIP_WON);
    // The record comes from a fought battle and is then marked as unopposed, so its rounds are
    // still there and must not be played: no ReadyForm and no ship may show. One result plate
    // alone may stand, even though the robbery event is fired as well.
    reply["shipWin"] = SHIP_UNOPPOSED;
    SeaBattleScene::play(BATTLE_TYPE_ROB, reply);
    fireEvent(GBE_TREASURE_ROBBED, reply);
    wait(2.5);
    EXPECT_EQ(all<SeaResultForm>().size(), 1u);
    EXPECT_FALSE(sees(ofClass<ReadyForm>()));
    EXPECT_FALSE(sees(ofClass<BattleShip>()));
    tap(kOpenWater);
    expect(ofClass("BattleForm"));
    abandon();

    // A reply that holds nothing but robFail has no ships or rounds to replay. It must end in a
    // message, with the harbour back and touches accepted again, so that the player is not left
    // before a blocked screen.
    SeaBattleScene::play(BATTLE_TYPE_ROB, object({{"robFail", 1}}));
    expectMessage("showroom09");
    EXPECT_TRUE(isBackInHarbour());
    EXPECT_TRUE(takesTouches());
}

TEST_F(SeaBattleJourney, TheResultsOfBoardingsCloseTheBattle) {
    const Json::Value reply =
        object({{"oName", "Raider Flagship"}, {"fightCoin", 120}, {"intimacyMess", "Friendship +5"}});
    // Opens one plate through a pointer to a UIFactory method. The pushed screen stands in the
    // battle's place: closing the plate has to take it off, which is why the harbour must be back
    // after the tap.
    const auto confirmResult = [&](auto opener, const drive::Target& detail, const std::string& name) {
        pushScreen();
        (ui().*opener)(reply);
        expect(detail);
        shot(name);
        tap(kOpenWater);
        EXPECT_TRUE(isBackInHarbour());
    };
    confirmResult(&UIFactory::showKeltraLoseForm, text("Silver -120"), "KeltraLoseForm");
    // Nothing lost is said so, not counted as "-0".
    pushScreen();
    ui().showKeltraLoseForm(object({{"oName", "Raider Flagship"}, {"fightCoin", 0}}));
    expect(textKey("sea19"));
    EXPECT_FALSE(sees(text("Silver -0")));
    shot("KeltraLoseForm-nothing-lost");
    tap(kOpenWater);
    EXPECT_TRUE(isBackInHarbour());
    confirmResult(&UIFactory::showRobLoseForm, textKey("sea18"), "RobLoseForm");
    // Has to be set before the winning plate opens; together with the reply's intimacyMess it
    // leads to the message awaited after the plate is closed.
    thePlayer().m_openInteractModel = true;
    confirmResult(&UIFactory::showKeltraWinForm, text("+120"), "KeltraWinForm");
    expectMessage("jiaohu4");
    wait(4);
    // Three plates closed through confirmResult and the one with nothing lost make four. Counting
    // after the wait also catches a closing that is sent late or twice.
    EXPECT_EQ(m_closings, 4);
}

// A voyage's fight tells on its board the experience and the silver that its step earned or lost, so that
// the voyage's count on the way home adds up from what was shown: a wreck's guards beaten leave both above
// the piece, and raiders who won on deck the step's experience above the silver taken, or above the words
// that none was, as the fight's outcome rather than its losses. A piece robbed from another captain comes
// alone, large.
TEST_F(SeaBattleJourney, AVoyagesFightTellsTheExperienceAndSilverOfItsStep) {
    const Json::Value wreck =
        object({{"oName", "Raider Sloop"}, {"earnExp", 33}, {"fightCoin", 528}, {"trID", "bw_2_1"}});
    const Json::Value robbery = object({{"oName", "Barnaby"}, {"trID", "bw_2_1"}});
    const Json::Value raided = object({{"oName", "Raider Sloop"}, {"earnExp", 2}, {"fightCoin", 96}});
    const Json::Value emptyHold = object({{"oName", "Raider Sloop"}, {"earnExp", 2}, {"fightCoin", 0}});
    using Opener = std::function<void(const Json::Value&)>;
    const Opener robWon = [](const Json::Value& r) { ui().showRobWinForm(r); };
    const Opener raidLost = [](const Json::Value& r) { ui().showKeltraLoseForm(r); };
    const struct {
        const char* name;
        Opener open;
        // Refers to one of the four replies above, which therefore have to outlive this table.
        const Json::Value& reply;
        std::vector<std::string> rows;
        const char* plate;
    } kCases[] = {
        {"wreck", robWon, wreck, {"+33", "+528", "Brass Spyglass x1"}, "RobWinForm"},
        {"robbery", robWon, robbery, {"Brass Spyglass x1"}, "RobWinForm"},
        {"raided", raidLost, raided, {"+2", "Silver -96"}, "KeltraLoseForm"},
        {"empty-hold",
         raidLost,
         emptyHold,
         {"+2", "The raiders found no silver aboard to take."},
         "KeltraLoseForm"},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.name);
        pushScreen();
        c.open(c.reply);
        expect(ofClass(c.plate));
        wait(1);
        shot(std::string("gains-") + c.name);
        EXPECT_EQ(sees(picture("battle_sunshi.png")), false) << "experience shown among the losses";
        // The plate has two boxes, the headline's and the rows', and nth(1) takes the second. The
        // search for rows is then limited to that box, so the headline's words are not counted.
        const drive::Sight details = expect(picture("all_di5_").within(ofClass(c.plate)).nth(1));
        std::vector<drive::Sight> rows = ofClass<FontText>().within(details.node).find();
        // Y grows upwards, so sorting by falling centre puts the rows in reading order, top row
        // first, as the expected lists are written.
        std::ranges::sort(rows, std::greater{}, [](const drive::Sight& row) { return row.box.centre().y; });
        std::vector<std::string> shown;
        for (const drive::Sight& row : rows) {
            // Labels without words are left out, since they would add empty strings to the list
            // compared below.
            if (!row.text.empty()) shown.push_back(row.text);
        }
        EXPECT_EQ(shown, c.rows);
        tap(kOpenWater);
        expectGone(ofClass(c.plate));
        // Some plates lead on to another screen when tapped. Taking that off lets the next case
        // start from the harbour.
        if (!isBackInHarbour()) abandon();
    }
}

// "Tap to continue" means a tap: the plate stays, whatever the time the player takes to read it.
TEST_F(SeaBattleJourney, EveryResultPlateWaitsForATap) {
    // One reply serves all eight plates, so it carries the name, the silver and the piece
    // together, whichever of them a plate writes out.
    const Json::Value reply = object({{"oName", "Raider Flagship"}, {"fightCoin", 120}, {"trID", "bw_2_3"}});
    using Opener = std::function<void(const Json::Value&)>;
    const std::pair<Opener, const char*> kPlates[] = {
        {[](const Json::Value& r) { ui().showSeaPVEWinForm(r); }, "PVEWinForm"},
        {[](const Json::Value& r) { ui().showKeltraWinForm(r); }, "KeltraWinForm"},
        {[](const Json::Value& r) { ui().showSeaPVPWinForm(r); }, "PVPWinForm"},
        {[](const Json::Value& r) { ui().showRobWinForm(r); }, "RobWinForm"},
        {[](const Json::Value& r) { ui().showOctopusLoseForm(r); }, "OctopusLoseForm"},
        {[](const Json::Value& r) { ui().showSeaPVPLoseForm(r); }, "SeaPVPLoseForm"},
        {[](const Json::Value& r) { ui().showKeltraLoseForm(r); }, "KeltraLoseForm"},
        {[](const Json::Value& r) { ui().showRobLoseForm(r); }, "RobLoseForm"},
    };
    for (const auto& [open, plate] : kPlates) {
        SCOPED_TRACE(plate);
        pushScreen();
        open(reply);
        expect(ofClass(plate));
        // Twenty seconds stand for a slow reader. The hint to tap is looked for after them, so it
        // too has to last as long as the plate.
        wait(20);
        EXPECT_TRUE(sees(ofClass(plate))) << "the plate has closed by itself";
        expect(textKey("battle19").within(ofClass(plate)));
        tap(kOpenWater);
        expectGone(ofClass(plate));
        if (!isBackInHarbour()) abandon();
    }
}

// A result plate's rows write their words clear of the frame of the box that holds them, the longest names
// and the largest amounts too.
TEST_F(SeaBattleJourney, AResultPlatesRowsKeepOffTheFrameOfTheirBox) {
    // Length is counted in bytes, not in drawn width, and the first of several equally long names
    // is kept.
    const auto longestName = [](const Json::Value& table) {
        std::string longest;
        for (const Json::Value& record : table) {
            const std::string name = json::asString(record, "name");
            if (name.size() > longest.size()) longest = name;
        }
        return longest;
    };
    std::string itemId;
    // Finds the id that belongs to the longest name, because a reply refers to items by id. If two
    // items share that name, the later id is taken, and the text on the plate is the same.
    for (const std::string& id : tables().item().getMemberNames()) {
        if (json::asString(tables().item(), id, "name") == longestName(tables().item())) itemId = id;
    }
    Sail& voyage = *thePlayer().m_sail;
    // addGoods puts the item into the voyage's goods and its result becomes the last reward, so
    // the monster's plate has the longest item name to write.
    voyage.m_lastFightReward = voyage.addGoods(object({{"resID", itemId}, {"count", 1}}));
    Json::Value reply = object({{"oName", "Raider Flagship"}, {"fightCoin", 9999999}, {"earnExp", 9999999}});
    reply["fightRewardLst"].append(object({{"resID", itemId}, {"count", 1}}));
    std::string pieceId;
    // The pieces lie one level deeper than the items, under "extra" in each set, so the longest is
    // searched for across all sets while its id is kept beside the length.
    std::size_t longestPiece = 0;
    for (const Json::Value& set : tables().treasure()) {
        for (const std::string& id : set["extra"].getMemberNames()) {
            if (set["extra"][id]["name"].asString().size() > longestPiece) {
                longestPiece = set["extra"][id]["name"].asString().size();
                pieceId = id;
            }
        }
    }
    reply["trID"] = pieceId;

    using Opener = std::function<void(const Json::Value&)>;
    const std::pair<Opener, const char*> kPlates[] = {
        {[](const Json::Value& r) { ui().showSeaPVEWinForm(r); }, "PVEWinForm"},
        {[](const Json::Value& r) { ui().showRobWinForm(r); }, "RobWinForm"},
        {[](const Json::Value& r) { ui().showKeltraLoseForm(r); }, "KeltraLoseForm"},
    };
    // Seven design points, in window points: at a scale of 2 the words must keep 14 points off the
    // frame on either side. The left and right edges are checked, not the top and bottom.
    const float clearance = 7 * windowFitScale();
    for (const auto& [open, plate] : kPlates) {
        SCOPED_TRACE(plate);
        pushScreen();
        open(reply);
        expect(ofClass(plate));
        wait(1);
        shot(std::string("longest-") + plate);
        // The headline's box, and under it the box of the rows.
        const drive::Sight details = expect(picture("all_di5_").within(ofClass(plate)).nth(1));
        const engine::Rect box = details.box;
        const auto rows = ofClass<FontText>().within(details.node).find();
        EXPECT_FALSE(rows.empty());
        for (const drive::Sight& row : rows) {
            EXPECT_GE(row.box.minX(), box.minX() + clearance) << row.text;
            EXPECT_LE(row.box.maxX(), box.maxX() - clearance) << row.text;
        }
        tap(kOpenWater);
        expectGone(ofClass(plate));
        if (!isBackInHarbour()) abandon();
    }
}

// The lines after the fight speak of the ships: of a foe that runs home, comes over the rail or goes down.
TEST_F(SeaBattleJourney, TheShipsStayOnTheWaterWhileTheLinesAfterTheFightAreRead) {
    const struct {
        // The tutorial step at which the fight starts. Each chosen step has lines to read after
        // the battle, so a DialogForm is expected where a result or a boarding would otherwise
        // follow.
        int step;
        ShipWin outcome;
    } kCases[] = {{14, SHIP_WON}, {259, SHIP_WON}, {250, SHIP_LOST}};
    thePlayer().m_isNewbie = true;
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.step);
        tutorial::setStep(c.step);
        SeaBattleScene::play(BATTLE_TYPE_KELTRA, record("sea_raider1", c.outcome));
        expect(ofClass("DialogForm"), kLongestBattle);
        wait(1);
        EXPECT_EQ(all<BattleShip>().size(), 2u);
        shot("lines-after-" + std::to_string(c.step));
        abandon();
    }
}

TEST_F(SeaBattleJourney, TheTutorialMovesOnWithTheBattle) {
    const struct {
        int step;
        ShipWin outcome;
        // The step is not always one higher: a win at 233 leads to 235 and a win at 358 to 360.
        int nextStep;
        const char* nextForm;
    } kCases[] = {{14, SHIP_WON, 15, "PVEWinForm"},
                  {233, SHIP_WON, 235, "PVEWinForm"},
                  {358, SHIP_WON, 360, "PVEWinForm"},
                  {250, SHIP_LOST, 251, "BattleForm"}};
    thePlayer().m_isNewbie = true;
    for (const auto& c : kCases) {
        tutorial::setStep(c.step);
        SeaBattleScene::play(BATTLE_TYPE_KELTRA, record("sea_raider1", c.outcome));
        // The number of lines differs between steps, so the loop taps whenever a DialogForm is up
        // and stops once the next form shows, which keeps it from tapping that form away. With 200
        // turns of 0.3 seconds it waits at least a minute before it gives up.
        for (int taps = 0; taps < 200 && !sees(ofClass(c.nextForm)); ++taps) {
            if (sees(ofClass("DialogForm"))) tap(kOpenWater);
            wait(0.3);
        }
        // The loop also ends when its turns run out, so the form has to be checked once more here.
        EXPECT_TRUE(sees(ofClass(c.nextForm))) << "from step " << c.step;
        EXPECT_EQ(tutorial::step(), c.nextStep);
        abandon();
    }
}

TEST_F(SeaBattleJourney, ABrokenRecordIsReportedAndLeavesAWayBack) {
    // Each entry spoils a fresh record in one place. The first ones break what is needed before a
    // shot is fired: the whole reply, a ship, the outcome, the hit points or the list of rounds.
    // The last three leave round 0 whole and break round 1 or 2, so the replay may already be
    // running when it meets the damage.
    const std::function<void(Json::Value&)> kDamages[] = {
        [](Json::Value& reply) { reply = Json::objectValue; },
        [](Json::Value& reply) { reply.removeMember("rShip"); },
        [](Json::Value& reply) { reply.removeMember("shipWin"); },
        [](Json::Value& reply) { reply["lShip"]["hpMax"] = 0; },
        [](Json::Value& reply) {
            reply["roundLst"] = object({{"a", 1}});
        },
        [](Json::Value& reply) { reply["roundLst"][1] = 7; },
        [](Json::Value& reply) { reply["roundLst"][1]["suaBeanLst"].clear(); },
        [](Json::Value& reply) { reply["roundLst"][2]["suaBeanLst"][0]["sID"] = "nobody"; },
    };
    for (const auto& damage : kDamages) {
        Json::Value reply = record("sea_haigui", SHIP_WON);
        damage(reply);
        // Announced before play(), because a record that is broken from the start can be reported
        // while play() is still running.
        expectProblem("broken battle record");
        SeaBattleScene::play(BATTLE_TYPE_SEA_MONSTER, reply);
        expectMessage("battleBroken");
        // A record broken halfway ends the fight there, and its plate waits to be read.
        readPlatesUntil("the battle has closed", [this] { return isBackInHarbour(); });
    }
    // A broken battle must send its closing event just as a whole one does, and once only: eight
    // records, eight closings.
    EXPECT_EQ(m_closings, std::ssize(kDamages));
}

// A shot against its ship: the ball's height, and where it leaves, in the ship's heights from its middle.
struct ShotLook {
    float ballHeight;
    Vec2 start;
};

class SeaShotsJourney : public SeaBattleJourney, public testing::WithParamInterface<engine::Size> {
protected:
    // The window size is chosen when the fixture is built, before SetUp opens anything in it.
    // GetParam() can already be used in a constructor.
    SeaShotsJourney() : SeaBattleJourney(inWindow(GetParam())) {}

    /// The first ball of a fight against a shark, as it first shows, taking a shot of it under `name`.
    ShotLook firstShot(const std::string& name = "") {
        SeaBattleScene::play(BATTLE_TYPE_SEA_MONSTER, record("sea_shayu", SHIP_WON));
        const drive::Sight ball = expect(ofClass("Bomb"), kLongestBattle);
        const std::vector<drive::Sight> ships = ofClass<BattleShip>().find();
        // The ball does not say who fired it. It is measured as it first shows, when it is still
        // beside its own ship, so the nearer of the two ships is taken.
        const auto nearest = std::ranges::min_element(ships, {}, [&](const drive::Sight& ship) {
            return ship.box.centre().distanceTo(ball.box.centre());
        });
        const engine::Rect ship = nearest->node->worldBox();
        const Vec2 start = ball.node->getPosition() - ship.centre();
        const float height = ship.size.height;
        // Dividing by the ship's height removes the window's scale: a ball 20 high beside a ship
        // of 200 gives 0.1, and so does one of 40 beside a ship of 400. All of it is read before
        // abandon() takes the battle away.
        const ShotLook look{ball.node->worldBox().size.height / height, {start.x / height, start.y / height}};
        if (!name.empty()) shot(name);
        abandon();
        return look;
    }
};

// The ships are scaled to fit the window, and so are the balls that they fire and the muzzles that they fire
// from: a shot looks the same against its ship in every window as in the design's.
TEST_P(SeaShotsJourney, TheBallsAndTheirMuzzlesScaleWithTheShips) {
    const ShotLook here = firstShot("first-ball-" + windowSizeName({GetParam(), 0}));
    // SetUp does not run a second time within a test, so logging in and opening a screen are done
    // by hand. m_harbour is not renewed either, so isBackInHarbour() has no meaning after this
    // line.
    startOverFor(static_cast<int>(kDesignWidth), static_cast<int>(kDesignHeight));
    login(As::Veteran);
    pushScreen();
    const ShotLook atDesign = firstShot();
    // A tolerance of 0.02 is two hundredths of the ship's height, which leaves room for rounding
    // to whole points but not for a ball drawn at an unscaled size.
    EXPECT_NEAR(here.ballHeight, atDesign.ballHeight, 0.02f);
    EXPECT_NEAR(here.start.x, atDesign.start.x, 0.02f);
    EXPECT_NEAR(here.start.y, atDesign.start.y, 0.02f);
}

// One window is wider in shape than the other, 16:9 against 4:3, and one is larger, so a size that
// follows just the width or just the height would show. windowSizeName names the tests and their
// pictures alike.
INSTANTIATE_TEST_SUITE_P(, SeaShotsJourney, testing::Values(engine::Size{1920, 1080}, engine::Size{800, 600}),
                         windowSizeName);

struct LootLook {
    float height;  ///< of the first drop, against its ship
    Vec2 rest;     ///< where it lies once tossed, from the ship's middle, in the ship's heights
    Vec2 bag;      ///< where it flies when collected, from the window's top centre, in the ships' heights
};

/// In design points: the window's points over the scale that fits the design's window in it.
struct AmbushLook {
    float banner;  ///< the height of its banner
    float glow;    ///< the depth of the red glow at the window's left edge
};

class SeaEffectsJourney : public SeaBattleJourney, public testing::WithParamInterface<engine::Size> {
protected:
    SeaEffectsJourney() : SeaBattleJourney(inWindow(GetParam())) {}

    /// Half a second into a trap that a robbed captain has set, taking a shot of it under `name`.
    AmbushLook ambush(const std::string& name = "") {
        SeaBattleScene::play(BATTLE_TYPE_ROB,
                             record("shipeq_clothes_1", [](server::Warship& own, server::Warship& enemy) {
                                 // As in the trap test, 20 percent of 5000 gives the "-1000" that
                                 // marks the moment from which the half second is counted.
                                 own.attributes = enemy.attributes = {.hp = 5000, .str = 300};
                                 own.trapPercent = 20;
                             }));
        expect(text("-1000"));
        wait(0.5);
        const engine::Node* frame = expect(ofClass("RedFrameWgt")).node;
        // Starts at zero in both fields, and a part that is not found leaves its zero behind. The
        // caller has to rule that out before comparing.
        AmbushLook look{};
        const float fit = windowFitScale();
        for (const engine::Node* part : frame->getChildren()) {
            const engine::Rect box = part->worldBox();
            if (dynamic_cast<const gui::Widget*>(part)) look.banner = box.size.height / fit;
            // The left glow is told from its siblings by its place: it is not a Widget, it reaches
            // the left edge and it is as high as the window. A strip along the top or bottom fails
            // on height and one on the right fails on minX. The one point allowed absorbs
            // rounding.
            if (!dynamic_cast<const gui::Widget*>(part) && box.minX() <= 0 &&
                box.size.height >= winSize().height - 1)
                look.glow = box.size.width / fit;
        }
        if (!name.empty()) shot(name);
        abandon();
        return look;
    }

    /// The first coin that a beaten shark drops, after its toss and after its flight to the bag.
    LootLook firstDrop(const std::string& name = "") {
        // The toss is random, so both runs start from the same seed. Without it the coins would
        // come to rest in different places and the two windows could not be compared.
        engine::Random::seed(7);
        SeaBattleScene::play(BATTLE_TYPE_SEA_MONSTER, record("sea_shayu", SHIP_WON));
        const drive::Sight coin = expect(ofClass("DropIcon"), kLongestBattle);
        const std::vector<drive::Sight> ships = ofClass<BattleShip>().find();
        const auto shark = std::ranges::find(ships, std::string("monster_shayu.png"), &drive::Sight::picture);
        EXPECT_NE(shark, ships.end());
        // A fatal assertion cannot be used in a function that returns a value, so the failure is
        // recorded above and the function leaves here by hand, before the end iterator is
        // followed.
        if (shark == ships.end()) return {};
        const engine::Rect ship = shark->node->worldBox();
        // The shark's box has been copied before this wait, so the resting place and the later
        // flight are both measured against the ship as it was when the coin appeared.
        wait(0.6);
        const engine::Rect lying = coin.node->worldBox();
        if (!name.empty()) shot(name);
        wait(2.5);
        const engine::Rect landed = coin.node->worldBox();
        abandon();
        const float unit = ship.size.height;
        // Y grows upwards, so the window's top is at its full height and a landing below it has a
        // negative y: 100 points below the top, with a ship 200 high, gives -0.5.
        const Vec2 top{winSize().width / 2, winSize().height};
        return {lying.size.height / unit, (lying.centre() - ship.centre()) * (1 / unit),
                (landed.centre() - top) * (1 / unit)};
    }
};

// A beaten monster's coins are as large against it in every window as in the design's, lie as far from it
// and fly to the same place on the battle's top bar.
TEST_P(SeaEffectsJourney, TheLootScalesWithTheShips) {
    const LootLook here = firstDrop("first-drop-" + windowSizeName({GetParam(), 0}));
    startOverFor(static_cast<int>(kDesignWidth), static_cast<int>(kDesignHeight));
    login(As::Veteran);
    pushScreen();
    const LootLook atDesign = firstDrop();
    EXPECT_NEAR(here.height, atDesign.height, 0.02f);
    // Places get a wider tolerance than the size, a twentieth of the ship's height, because they
    // are read while time is running and not at an exact frame.
    EXPECT_NEAR(here.rest.x, atDesign.rest.x, 0.05f);
    EXPECT_NEAR(here.rest.y, atDesign.rest.y, 0.05f);
    EXPECT_NEAR(here.bag.x, atDesign.bag.x, 0.05f);
    EXPECT_NEAR(here.bag.y, atDesign.bag.y, 0.05f);
}

// A trap's banner and the red glow round the window grow with the window as the ships do.
TEST_P(SeaEffectsJourney, TheAmbushScalesWithTheWindow) {
    const AmbushLook here = ambush("ambush-" + windowSizeName({GetParam(), 0}));
    startOverFor(static_cast<int>(kDesignWidth), static_cast<int>(kDesignHeight));
    login(As::Veteran);
    pushScreen();
    const AmbushLook atDesign = ambush();
    // Two windows in which the banner or the glow was not found would agree at zero, so the
    // comparison below counts only once both have been measured.
    ASSERT_GT(atDesign.banner, 0);
    ASSERT_GT(atDesign.glow, 0);
    EXPECT_NEAR(here.banner, atDesign.banner, 2);
    EXPECT_NEAR(here.glow, atDesign.glow, 1);
}

INSTANTIATE_TEST_SUITE_P(, SeaEffectsJourney,
                         testing::Values(engine::Size{1920, 1080}, engine::Size{800, 600}), windowSizeName);

class SeaReplayJourney : public SeaBattleJourney, public testing::WithParamInterface<BATTLE_TYPE> {
protected:
    // Thirty-five consecutive numbers pair each of the five monsters with each of the seven skills
    // exactly once, whatever number they start from. Fewer would leave pairs out.
    static constexpr int kRecordsPerType = 35;

    Json::Value variedRecord(int index) {
        // The type shifts the sequence, so the types do not all begin with the same pairing. With
        // variety 12 a duel meets "shipeq_clothes_4" and another type "sea_pipa"; the player's
        // figurehead is "skill_ship07" and the foe's innate skill "skill_ship03".
        const int variety = index + GetParam();
        const std::string foe =
            isDuel(GetParam()) ? "shipeq_clothes_" + std::to_string(variety % 9 + 1) : kMonsters[variety % 5];
        return record(foe, [&](server::Warship& own, server::Warship& enemy) {
            // Both ships are equal, and misses, dodges and critical hits are possible, so the
            // winner is not fixed beforehand as it is in record() with an outcome.
            own.attributes = enemy.attributes = {.hp = 700 + 50 * GetParam(),
                                                 .str = 300,
                                                 .def = 60,
                                                 .accurate = 8500,
                                                 .dodge = 1500,
                                                 .crit = 2000};
            own.figurehead = {kSkills[variety % 7], 20, 30};
            enemy.innate = {kSkills[variety / 5 % 7], 20, 30};
            // Traps are given to robberies alone, and there to every odd index, so that robberies
            // with and without one are both replayed.
            own.trapPercent = GetParam() == BATTLE_TYPE_ROB && index % 2 ? 15 : 0;
        });
    }

    // Works out a ship's final hit points from the record, independently of the replay. A ship can
    // lose points in two places: in saBean under "loseHp" and in an entry of suaBeanLst under
    // "hpLose". From 900, hits of 250 and 300 and a loss of 50 of its own leave 300. A missing
    // number reads as zero, and the result is not held at zero from below.
    static int hpAtEnd(const Json::Value& reply, const char* side) {
        const Json::Value& ship = reply[side];
        int hp = ship["hp"].asInt();
        for (const Json::Value& round : reply["roundLst"]) {
            if (round["saBean"]["sID"] == ship["sID"]) hp -= round["saBean"]["loseHp"].asInt();
            for (const Json::Value& hit : round["suaBeanLst"]) {
                if (hit["sID"] == ship["sID"]) hp -= hit["hpLose"].asInt();
            }
        }
        return hp;
    }
};

TEST_P(SeaReplayJourney, EveryReplayEndsWithTheHitPointsAndTheWinnerOfItsRecord) {
    putToSea(0.4f);
    int victories = 0;
    for (int index = 0; index < kRecordsPerType; ++index) {
        SCOPED_TRACE(index);
        const Json::Value reply = variedRecord(index);
        SeaBattleScene::play(GetParam(), reply);
        // Both ships are held across the whole battle, because their hit points are read after it
        // has ended. The second is reached through the first one's target.
        const engine::Ptr<BattleShip> first(&expect<BattleShip>());
        const engine::Ptr<BattleShip> second(first->m_target.get());
        // Either ship may be found first, so the sides are told apart by outwards(): a negative
        // value marks the player's ship, which the record calls lShip.
        const BattleShip& own = first->outwards() < 0 ? *first : *second;
        const BattleShip& foe = first->outwards() < 0 ? *second : *first;
        // A lost fight can go to the boarding without a plate, so the appearance of a BattleForm
        // counts as the end too.
        waitUntil(
            "the battle's end", [&] { return sees(ofClass<SeaResultForm>()) || sees(ofClass("BattleForm")); },
            kLongestBattle);

        const bool won = reply["shipWin"] == SHIP_WON;
        victories += won;
        EXPECT_EQ(own.hp(), hpAtEnd(reply, "lShip"));
        EXPECT_EQ(foe.hp(), hpAtEnd(reply, "rShip"));
        EXPECT_EQ(own.hp() > foe.hp(), won);
        step();
        EXPECT_EQ(sees(picture("battle_win.png")), won);
        // Defeat shows either in the plate's picture or in the boarding that replaces it,
        // depending on the battle type. After a victory neither may be there.
        EXPECT_EQ(sees(picture("battle_lost.png")) || sees(ofClass("BattleForm")), !won);
        abandon();
    }
    // Guards the variety of the records: if one side won all 35 fights, the checks for the other
    // outcome would have passed without being tried.
    EXPECT_GT(victories, 0);
    EXPECT_LT(victories, kRecordsPerType);
}

// Each type becomes a test of its own with 35 fights, 210 in all, and a failure names its type
// and, through the trace, its index.
INSTANTIATE_TEST_SUITE_P(Kinds, SeaReplayJourney,
                         testing::Values(BATTLE_TYPE_SEA_MONSTER, BATTLE_TYPE_KELTRA,
                                         BATTLE_TYPE_SEA_TREASURE, BATTLE_TYPE_ROB, BATTLE_TYPE_ARENA,
                                         BATTLE_TYPE_SEA_BOSS));

}  // namespace
