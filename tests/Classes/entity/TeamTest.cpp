/*
 * Checks the crew, its battle formation, training, equipment and skills, from sorting and table
 * lookups to the requests and their replies. The state comes from one login reply shared by most
 * tests, and the helpers fetch the live objects from the player at the moment they are called. In
 * the command tests play logs in anew for each row, runs the action, compares the request, feeds
 * the reply and then runs the row's check. One reply often touches several objects, so a check may
 * look at the bag, the ships, the formation and the fight value besides the teammate.
 */
#include "Classes/entity/Team.h"

#include <algorithm>

#include "Classes/entity/BattleArray.h"
#include "Classes/entity/Dock/Dock.h"
#include "Classes/entity/EquipItem.h"
#include "Classes/entity/RecruitableAdventurer.h"
#include "engine/base/Clock.h"
#include "tests/Classes/entity/EntityTest.h"
#include "tests/Classes/entity/RecordChecks.h"

namespace {

// The two members with ranks 1, ann and bo, fill cells 0 and 4 of the nine formation cells, where
// '-1' means empty. Their levels are equal, so sorting has to look further. The entry 'gone' in
// tList matches no partner, and armorHead is null rather than absent.
constexpr char kLogin[] = R"({
    'partnerList': [
        {'pID': 'ann', 'resID': 'hero_b', 'ranks': 1, 'quality': 3, 'level': 6, 'exp': 1, 'occ': 2, 'subOcc': 3,
         'stL': 1, 'aStL': 4, 'hp': 100, 'weapon': {'type': 1, 'upLevel': 12}, 'armorHead': null,
         'armorFoot': {'type': 4, 'upLevel': 11}},
        {'pID': 'bo', 'resID': 'common', 'ranks': 1, 'quality': 2, 'level': 6, 'exp': 9},
        {'pID': 'cy', 'resID': 'common', 'ranks': 0, 'quality': 4, 'level': 9, 'exp': 0}],
    'tList': {'bo': 60, 'gone': 5}, 'tUseCount': 1,
    'formationList': ['ann', '-1', '-1', '-1', 'bo', '-1', '-1', '-1', '-1'],
    'shipList': [{'sID': 's1', 'hp': 1, 'cabinList': [{'pos': 1, 'pID': 'ann'}]}],
    'kitbagList': [{'type': 7, 'itemID': 'scroll', 'pos': 0, 'count': 1},
                   {'type': 5, 'itemID': 'stone', 'pos': 1, 'count': 9},
                   {'type': 19, 'itemID': 'soul', 'pos': 2, 'count': 30},
                   {'type': 1, 'itemID': 'sabre', 'resID': 'sabre', 'pos': 12}]
})";

Team& team() {
    return *thePlayer().m_team;
}

BattleArray& formation() {
    return *thePlayer().m_battleArray;
}

// Dereferences the lookup without a check, so it may be called only while ann is in the crew.
// Looking her up on each call matters because a new login builds new teammates.
Teammate& ann() {
    return *team().getTeamateByID("ann");
}

Teammate& bo() {
    return *team().getTeamateByID("bo");
}

// First those with ranks above zero, then the others.
std::pair<int, int> headCounts() {
    return {team().m_inTeamCount, team().m_outTeamCount};
}

class TeamTest : public EntityTest {
protected:
    void SetUp() override {
        EntityTest::SetUp();
        // The rows differ in quality and bShow so that the hero count has something to leave out,
        // and in their pictures so that a test can tell which column was used.
        setTable("player", R"({
            'common': {'headImg': 'common.png'},
            'hero_b': {'quality': 'B', 'bShow': 1, 'headImg': 'b.png', 'upHImg': 'b_up.png', 'bodyImg': 'b_body.png'},
            'other_b': {'quality': 'B', 'bShow': 1}, 'hidden_b': {'quality': 'B', 'bShow': 0},
            'hero_a': {'quality': 'A', 'bShow': 1, 'bodyImg': 'a_body.png'}})");
    }
};

TEST_F(TeamTest, CountsAndSortsTheCrew) {
    login(kLogin);
    EXPECT_EQ(headCounts(), std::pair(2, 1));
    EXPECT_EQ(column(team().seniorTeammates(), "pID"), "ann");
    EXPECT_EQ(team().getHeroCurNum(), 1);
    // Counts the rows with quality B and bShow 1, which are hero_b and other_b; hidden_b and
    // hero_a do not qualify.
    EXPECT_EQ(team().getHeroMaxNum(), 2);
    team().teamSort();
    // Level decides first and then experience: cy has level 9, and at level 6 bo's 9 experience
    // beats ann's 1. Quality and membership of the team play no part here.
    EXPECT_EQ(column(team().m_teammates, "pID"), "cy bo ann");
    EXPECT_EQ(column(team().teammates(), "pID"), "bo ann");

    std::vector<Teammate*> listed{&ann(), team().getTeamateByID("cy"), &bo()};
    std::sort(listed.begin(), listed.end(), TeammateSort{});
    EXPECT_EQ(column(listed, "pID"), "bo ann cy") << "those in the team first, however high the others";

    team().removeTeammate("cy");
    // Removing someone who is already gone must not lower the counts a second time.
    team().removeTeammate("cy");
    EXPECT_EQ(headCounts(), std::pair(2, 0));
}

TEST_F(TeamTest, OnlyTheFirstRecruitIsSeatedEvenWithoutAFormationList) {
    // A null list must still leave nine usable cells, since the first recruit is put in one of
    // them.
    login("{'formationList': null}");
    const RecruitableAdventurer candidate(parsed("{'resID': 'hero_b', 'name': 'Ann', 'hp': 1}"));
    // The teammate is merged from two records: the name comes from the candidate, while the
    // reply's hp of 2 wins over the candidate's 1. The icon is looked up in the player table by
    // resID.
    team().makeTeammate(std::make_unique<Teammate>(candidate, parsed("{'pID': 'ann', 'ranks': 1, 'hp': 2}")));
    team().makeTeammate(std::make_unique<Teammate>(parsed("{'pID': 'bo', 'ranks': 0}")));
    // The cells run from 0 to 8, so 9 and -1 lie just outside and must be ignored.
    formation().setFormation(9, "bo");
    formation().setFormation(-1, "bo");

    EXPECT_EQ(formation().m_seats.at(4), "ann");
    EXPECT_EQ(formation().getAdvCount(), 1);
    EXPECT_EQ(headCounts(), std::pair(1, 1));
    EXPECT_EQ(ann().queryStr("name"), "Ann");
    EXPECT_EQ(ann().queryStr("icon"), "b.png");
    EXPECT_EQ(ann().queryInt("hp"), 2);
}

TEST_F(TeamTest, FormationLimitsFollowTheTableInTextOrder) {
    // JSON members are ordered as text, so these rows are visited as 1, 10, 20, 5. The expected
    // values depend on that order and would differ if the keys were sorted as numbers.
    setTable("formation_level", "{'1': {'num': 1}, '5': {'num': 2}, '10': {'num': 3}, '20': {'num': 4}}");
    login();
    EXPECT_EQ(formation().getAdvCurLimit(), 3);
    EXPECT_EQ(formation().getCurLimitLevel(), 5);
    // Finds the level of the row whose num is 4. No row has num 5, so the next call falls back to
    // 1.
    EXPECT_EQ(formation().getLimitLv(4), 20);
    EXPECT_EQ(formation().getLimitLv(5), 1);
}

TEST_F(TeamTest, TrainingCostsAndCountdown) {
    setTable("adv_train_cost", "{'12': {'coin': 1000}, '6': {'exp0': 5, 'exp2': 25}}");
    setTable("ship_train_cost", "{'6': {'coin': 1001}, '3': {'exp3': 77}}");
    login(kLogin);
    // Row 6 matches ann's level, and the digit after the underscore picks the column: exp2 gives
    // 25. There is no exp4, so the next call gets exp0, which is 5. Passing true reads the ship
    // table instead.
    EXPECT_EQ(Team::getTrainingExp("ann", "RZ1_2", false), 25);
    EXPECT_EQ(Team::getTrainingExp("ann", "RZ1_4", false), 5);
    EXPECT_EQ(Team::getTrainingExp("ann", "RZ2_3", true), 77);
    EXPECT_EQ(Team::getTrainingEffect("RZ2_3"), 40);
    EXPECT_TRUE(ann().isTrainAble());
    // This teammate has the same level as ann but already has a training entry in the login's
    // tList.
    EXPECT_FALSE(bo().isTrainAble());
    EXPECT_FALSE(thePlayer().m_dock->getShip("s1")->isTrainAble());

    engine::Clock::advance(20);
    // The time passed is the moment the training info was received. With the clock moved on by 20
    // seconds, 40 of bo's 60 remain.
    bo().setTrainingTime(team().m_trainingInfoTime);
    EXPECT_EQ(bo().getLeaveTime(), 40);
    // Reading the time also counts it down by one, so the same call gives 40 and then 39. An extra
    // read anywhere above would shift both values.
    EXPECT_EQ(bo().getLeaveTime(), 39);
    // A start 100 seconds earlier makes 120 seconds elapsed against 60, and the remainder stops at
    // 0 instead of turning negative.
    bo().setTrainingTime(team().m_trainingInfoTime - 100);
    EXPECT_EQ(bo().queryInt("lastTime"), 0);

    team().setTrainingInfo(parsed("{'ann': 30, 'bo': 0}"));
    EXPECT_EQ(takeHeard(), HeardList{GBE_TRAINING_INFO_UPDATED});
    EXPECT_TRUE(ann().m_inTraining);
    EXPECT_FALSE(bo().m_inTraining);
    // An entry with 0 seconds ends bo's training but is still counted here, which makes two.
    EXPECT_EQ(team().m_tUseCount, 2);
}

TEST_F(TeamTest, Commands) {
    // A fragment without its opening brace, so that rows can put other members before it; it does
    // close the object. Its formation list has one cell only.
    const std::string leaving = R"('roleFightValue': 300, 'formationList': ['-1'], 'ship': {'sID': 's1'},
                                   'unloadEquipList': [{'type': 4, 'itemID': 'boots', 'pos': 5}]})";
    // Shared by firing and benching. The one-cell list empties cell 0, where ann stood, and leaves
    // bo in cell 4, so cells beyond a short list keep their occupant. The ship record has no
    // cabinList, which takes ann out of the cabin.
    const auto annHasLeft = [] {
        EXPECT_EQ(fightValue(), 300);
        EXPECT_FALSE(formation().isInFormation("ann"));
        EXPECT_TRUE(formation().isInFormation("bo"));
        EXPECT_FALSE(ann().m_inCabin);
        EXPECT_EQ(countInBag("boots"), 1);
    };
    const auto fire = [] { team().fireTeammate("ann"); };
    // Besides the normal replies, benching is answered once with a pID that is not in the crew,
    // and that must raise no event.
    const auto bench = [] { team().setRank("ann", 0); };
    play(kLogin, {
                     {fire, "fire pID=ann", "{" + leaving, {GBE_TEAMMATE_FIRED}, annHasLeft},
                     {fire, "fire pID=ann", "{'kitbagFull': 1}", {tip("team16")}},
                     {fire, "fire pID=ann", "{'fireState': 1}", {tip("team28")}},
                     {bench,
                      "rank pID=ann type=0",
                      "{'pID': 'ann', 'ranks': 0, 'hp': 80, " + leaving,
                      {GBE_TEAMMATE_LEFT_TEAM},
                      [&] {
                          annHasLeft();
                          EXPECT_EQ(headCounts(), std::pair(1, 2));
                          // Both pieces are gone from ann although the reply returns only the
                          // boots to the bag.
                          EXPECT_EQ(ann().getEquipItemSize(), 0);
                          EXPECT_EQ(ann().queryInt("hp"), 80);
                      }},
                     {bench, "rank pID=ann type=0", "{'kitbagFull': 1}", {tip("team16")}},
                     {bench, "rank pID=ann type=0", "{'fireState': 1}", {tip("team39")}},
                     {bench, "rank pID=ann type=0", "{'pID': 'stranger', 'ranks': 0}", {}},
                     {[] { team().setRank("cy", 1); },
                      "rank pID=cy type=1",
                      "{'pID': 'cy', 'ranks': 1}",
                      {GBE_TEAMMATE_JOINED_TEAM},
                      [] { EXPECT_EQ(headCounts(), std::pair(3, 0)); }},
                     {[] { team().sendAddTraining(); },
                      "addTraining",
                      "{'tUseCount': 2, 'tMaxCount': 3, 'tNextMoney': 90}",
                      {GBE_TRAINING_SLOT_ADDED},
                      [] {
                          EXPECT_EQ(std::tie(team().m_tUseCount, team().m_tMaxCount, team().m_tNextMoney),
                                    std::tuple(2, 3, 90));
                      }},
                     {[this] {
                          // The first hero is requested and answered inside the action, so the
                          // row's own reply has to replace an existing partner rather than fill an
                          // empty place.
                          team().sendGetHeroInfo("hero_b");
                          answer("{'superParter': {'resID': 'hero_b', 'name': 'Ann'}}");
                          team().sendGetHeroInfo("hero_a");
                      },
                      "spInfo resID=hero_a",
                      "{'superParter': {'resID': 'hero_a', 'name': 'Abe'}}",
                      {GBE_HERO_INFO},
                      [] {
                          EXPECT_EQ(team().m_superPartner->queryStr("name"), "Abe");
                          EXPECT_EQ(team().m_superPartner->queryStr("img"), "a_body.png");
                      }},
                     {[] { formation().setFormation("bo,ann"); },
                      "setFormation formation=bo,ann",
                      "{'formationList': ['bo', 'ann', '-1', '-1', '-1', '-1', '-1', '-1', '-1', 'cy'], "
                      "'roleFightValue': 510}",
                      {GBE_FORMATION_SET},
                      [] {
                          // The seats follow the reply, which has ten entries. The tenth, cy, lies
                          // beyond the nine cells and is dropped, leaving two seated.
                          EXPECT_EQ(formation().m_seats.at(1), "ann");
                          EXPECT_EQ(formation().getAdvCount(), 2);
                          EXPECT_EQ(fightValue(), 510);
                      }},
                 });
}

TEST_F(TeamTest, TraitLookupsFallBackOutsideTheirRange) {
    // Out-of-range input gives three different results: an empty string, the picture of a
    // neighbouring quality, or a single space. The comparison is with std::string, so it goes by
    // content and not by pointer.
    const std::pair<std::string, const char*> cases[] = {
        {Adventurer::getQualityImgPath(0), ""},
        {Adventurer::getQualityImgPath(5), "all_S.png"},
        {Adventurer::getQualityImgPath(6), "all_A.png"},
        {Adventurer::getQualityBackImge(6), "all_landi.png"},
        {Adventurer::getOcc(OCC_SCHOLAR), "<item136>"},
        {Adventurer::getSubOcc(5), " "},
        {Adventurer::getOccImgPath(OCC_ROGUE, false), "team_rogue.png"},
        {Adventurer::getSubOccImgPath(SUB_OCC_CRAFTSMAN, false), " "},
    };
    for (const auto& [actual, expected] : cases) EXPECT_EQ(actual, expected);
}

TEST_F(TeamTest, EquipmentChangesHands) {
    login(kLogin);
    // The weapon and the foot armour count; the null armorHead does not.
    EXPECT_EQ(ann().getEquipItemSize(), 2);
    EXPECT_EQ(ann().getEquipItem(5), nullptr);
    // The foot armour at upLevel 11 causes this. Once it is taken off, the weapon at 12 alone no
    // longer does.
    EXPECT_TRUE(ann().isNeedStrength());

    // Kept as a bare pointer before ownership moves, to prove that the very same object passes
    // from ann to bo. It stays valid because first taken and then bo own the piece.
    const EquipItem* boots = ann().getEquipItem(ITEM_TYPE_FOOT_ARMOR);
    std::unique_ptr<EquipItem> taken = ann().takeoffEquip(EQUIP_TYE_FOOT);
    EXPECT_EQ(taken.get(), boots);
    EXPECT_FALSE(ann().isNeedStrength());
    // Putting on a piece returns the one it replaces, which is null here because bo wore nothing
    // there.
    EXPECT_EQ(bo().putonEquip(EQUIP_TYE_FOOT, std::move(taken)), nullptr);
    // Neither an empty pointer nor the slot value 4 may change anything, so bo still wears the
    // boots and nothing else.
    bo().updateEquip(std::unique_ptr<EquipItem>(), EQUIP_TYE_FOOT);
    bo().updateEquip(parsed("{'type': 1}"), static_cast<EquipTye>(4));
    EXPECT_EQ(bo().m_armorFoot.get(), boots);
    EXPECT_EQ(bo().getEquipItemSize(), 1);
}

TEST_F(TeamTest, SkillsNeedLevelAndScrollsUpToTheQualitysLimit) {
    // With stL 1 the next level's row is 2, and ann's occ of 2 picks the scroll named in its
    // column '2'.
    setTable("skill_adv_config", "{'2': {'num': 3, 'level': 6, '1': 'wrong', '2': 'scroll'}}");
    setTable("sub_skill_adv_config", "{'4': {'num': 9, 'level': 99}}");
    setTable("quality", "{'3': {'sLMax': 4}}");
    setTable("item_config", "{'scroll': {'money': 15}}");
    login(kLogin);
    // Three scrolls are needed and one is in the bag, so the two that are lacking cost 2 * 15 =
    // 30.
    EXPECT_EQ(ann().getAdvancedSkillReelSpend(true), 30);
    EXPECT_FALSE(ann().getIsAdvanced(true));
    thePlayer().m_kitbag->addGoodsItem(parsed("{'pos': 0, 'count': 5}"));
    // This is the number still lacking, not the number held, so enough scrolls give 0.
    EXPECT_EQ(ann().getAdvancedSkillReelCount(true), 0);
    EXPECT_TRUE(ann().getIsAdvanced(true));

    // Skill level aStL 4 equals the sLMax of quality 3, so there is no further scroll. The level
    // demand then counts as met, yet advancing is still refused.
    EXPECT_EQ(ann().getSkillReel(false), "");
    EXPECT_TRUE(ann().isLevelSatisfied(false));
    EXPECT_FALSE(ann().getIsAdvanced(false));

    // A record without the member must yield an empty result and a report of the missing key.
    ann().m_json.removeMember("stL");
    EXPECT_EQ(ann().getSkillReel(true), "");
    EXPECT_THAT(takeReports(), testing::ElementsAre("key 'stL' is not exist!"));
}

TEST_F(TeamTest, EquipmentAndSkillCommands) {
    // The two equipment members are different plain words so that a check can tell which of them
    // an event carries: 'old' for putting on and taking off, 'new' for buying.
    const std::string refitted =
        "{'hp': 130, 'fValue': 61.5, 'roleFightValue': 520, 'unloadEquip': 'old', 'equip': 'new'}";
    // Returns a check that runs after this call has ended, so event and piece are captured by
    // value.
    const auto refittedWith = [this](GBEVENT_ID event, const char* piece) {
        return [=, this] {
            EXPECT_EQ(lastArg(event).json(), piece);
            EXPECT_EQ(ann().queryInt("hp"), 130);
            // The text form drops the fraction: 61.5 reads as 61 and is not rounded up.
            EXPECT_EQ(ann().queryStr("fValue"), "61");
            EXPECT_EQ(fightValue(), 520);
        };
    };
    // Taking off sends the type of the piece as pos, here 4, with type=0. Putting on sends the bag
    // cell as pos, 12 for the sabre, with type=1. A full bag must leave ann's hp at 100.
    const auto takeOff = [] { ann().onEquipTakeoff(ann().m_armorFoot.get()); };
    play(kLogin, {
                     {[] { ann().onEquipPuton(thePlayer().m_kitbag->getEquipItemByResID("sabre")); },
                      "equipPut pID=ann pos=12 type=1",
                      refitted,
                      {GBE_EQUIP_PUT_ON},
                      [=] {
                          refittedWith(GBE_EQUIP_PUT_ON, "old")();
                          EXPECT_EQ(ann().m_weapon->queryStr("itemID"), "sabre");
                      }},
                     {takeOff,
                      "equipPut pID=ann pos=4 type=0",
                      refitted,
                      {GBE_EQUIP_TAKEN_OFF},
                      [=] {
                          refittedWith(GBE_EQUIP_TAKEN_OFF, "old")();
                          EXPECT_EQ(ann().m_armorFoot, nullptr);
                      }},
                     {takeOff,
                      "equipPut pID=ann pos=4 type=0",
                      "{'kitbagFull': 1}",
                      {tip("team12")},
                      [] { EXPECT_EQ(ann().queryInt("hp"), 100); }},
                     {[] { ann().buyEquipItem("ann", "hat"); },
                      "shoppingEquip goodsID=hat pID=ann",
                      refitted,
                      {GBE_EQUIP_BOUGHT},
                      refittedWith(GBE_EQUIP_BOUGHT, "new")},
                     {[] { ann().setSkillAdvanced(false); },
                      "stuntUpgrade pID=ann type=1",
                      "{'aStL': 5, 'roleFightValue': 530, 'spendItemList': [{'pos': 0, 'count': 0}], 'ship': "
                      "{'sID': 's1', 'hp': 7}}",
                      {GBE_SKILL_ADVANCED},
                      [] {
                          // Passing false means the skill kept in aStL, which the request calls
                          // type=1.
                          EXPECT_EQ(ann().queryInt("aStL"), 5);
                          EXPECT_EQ(fightValue(), 530);
                          // A remaining count of 0 empties the cell.
                          EXPECT_EQ(countInBag("scroll"), 0);
                          EXPECT_EQ(column(thePlayer().m_dock->m_ships, "hp"), "7");
                      }},
                     {[] { ann().stuntUpgrade("ann", "0"); },
                      "stuntUpgrade pID=ann type=0",
                      "{'astQ': 3}",
                      {GBE_STUNT_UPGRADED},
                      [] { EXPECT_EQ(ann().getAStQStr(), "B"); }},
                     {[] { ann().onSoulUp(); },
                      "rankUp pID=ann",
                      "{'quality': 4, 'useItem': [{'itemID': 'soul', 'pos': 2, 'count': 10}]}",
                      {GBE_SOUL_UPGRADED},
                      [] {
                          // Reaching quality 4 switches the icon from headImg to upHImg.
                          EXPECT_EQ(ann().queryStr("icon"), "b_up.png");
                          EXPECT_EQ(countInBag("soul"), 10);
                      }},
                 });

    // Null pieces must be ignored without sending a request.
    ann().onEquipPuton(nullptr);
    ann().onEquipTakeoff(nullptr);
    EXPECT_THAT(pendingRequests(), testing::IsEmpty());
}

TEST_F(TeamTest, CultivationAndTrainingCommands) {
    const auto tookHp = [] { EXPECT_EQ(ann().queryInt("hp"), 104); };
    const auto speedUp = [] { bo().sendTrainingAccel("stone"); };
    // Shared by the rows where the speed-up succeeds; the tip quotes the reply's decHours, 2.
    const HeardList spedUp{tip("training09", {"2<item460>"}), GBE_TRAINING_ACCELERATED,
                           GBE_TRAINING_SPEED_UP};
    // Takes the accessor itself, not a teammate, because play logs in later and the teammate to be
    // checked does not exist yet when the rows are built.
    const auto isTraining = [](Teammate& (*who)(), bool training, int seconds, int slotsInUse) {
        return [=] {
            EXPECT_EQ(std::tie(who().m_inTraining, who().m_leaveTime, team().m_tUseCount),
                      std::tie(training, seconds, slotsInUse));
        };
    };
    play(kLogin,
         {
             {[] { ann().sendTrain("1"); },
              "washQuality pID=ann type=1",
              "{'hpAdd': 4, 'strAdd': -1, 'defAdd': 2, 'stoneLst': [{'pos': 1, 'count': 4}]}",
              {GBE_CULTIVATION_DONE},
              [this] {
                  EXPECT_THAT(lastArg(GBE_CULTIVATION_DONE).as<CultivationGains>(),
                              testing::FieldsAre(4, -1, 2));
                  // Four is what is left of the 9 stones, as the reply states remaining counts.
                  EXPECT_EQ(countInBag("stone"), 4);
              }},
             {[] { ann().sendTrainSure(); },
              "washConfir",
              "{'hp': 104, 'roleFightValue': 504}",
              {GBE_CULTIVATION_CONFIRMED},
              [&] {
                  tookHp();
                  EXPECT_EQ(fightValue(), 504);
              }},
             {[] { ann().washQuality("ann", "0"); },
              "washQuality pID=ann type=0",
              "{'hp': 104}",
              {GBE_WASH_QUALITY_DONE},
              tookHp},
             {[] { ann().washQConfir(); }, "washConfir", "{'hp': 104}", {GBE_WASH_QUALITY_CONFIRMED}, tookHp},
             {[] { ann().sendTraining(40); },
              "training pID=ann type=3",
              "{'succ': 1, 'pID': 'ann', 'lastTime': 900, 'earnExp': 70, 'useGoods': {'pos': 1, 'count': 8}}",
              {GBE_TRAINING_STARTED},
              [&] {
                  // The argument 40 is sent as type=3 and, further down, 25 as type=0. Two slots
                  // are in use because bo is training as well.
                  isTraining(ann, true, 900, 2)();
                  EXPECT_EQ(ann().queryInt("earnExp"), 70);
                  EXPECT_EQ(countInBag("stone"), 8);
              }},
             {[] {
                  // A wrong count is planted to show that the slots are recounted from the
                  // teammates in training: ann and bo make 2, where adding one would give 8. The
                  // failed reply still puts ann in training for 45 seconds.
                  team().m_tUseCount = 7;
                  ann().sendTraining(25);
              },
              "training pID=ann type=0",
              "{'succ': 0, 'lTime': 45}",
              {GBE_TRAINING_EXP_FAILED},
              isTraining(ann, true, 45, 2)},
             {speedUp, "trainingAccel pID=bo resID=stone",
              "{'fail': 0, 'decHours': 2, 'lastTime': 30, 'useItem': {'pos': 1, 'count': 8}}", spedUp,
              [&] {
                  // Bo's time becomes the 30 of the reply, with one slot in use. The next row
                  // omits 'fail', which counts as success, and isComplete frees the slot; the
                  // failed row keeps the 60 seconds from the login.
                  isTraining(bo, true, 30, 1)();
                  EXPECT_EQ(countInBag("stone"), 8);
              }},
             {speedUp, "trainingAccel pID=bo resID=stone", "{'decHours': 2, 'isComplete': true}", spedUp,
              isTraining(bo, false, 0, 0)},
             {speedUp,
              "trainingAccel pID=bo resID=stone",
              "{'fail': 1}",
              {tip("training16"), GBE_TRAINING_ACCEL_COMPLETE},
              isTraining(bo, true, 60, 1)},
         });
}

}  // namespace
