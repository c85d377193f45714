/*
 * Owns the crew's teammates and keeps the head counts and the training slots in step with the
 * server's answers. Requests go out through sendCommand; their handlers change the records, the
 * formation, the ship and the bag first and fire a GBEvent last, so listeners read the finished
 * state. The head counts follow each teammate's ranks, so code that adds, removes or moves a
 * teammate has to adjust them too. Training times are seconds left, reckoned from one shared
 * stamp, m_trainingInfoTime, so the times and the stamp belong together.
 */
#include "Classes/entity/Team.h"

#include <algorithm>
#include <utility>

#include "Classes/GBEvent.h"
#include "Classes/entity/BattleArray.h"
#include "Classes/entity/Command.h"
#include "Classes/entity/Dock/Dock.h"
#include "Classes/entity/Kitbag.h"
#include "Classes/entity/Player.h"
#include "Classes/entity/Records.h"
#include "Classes/entity/ReplyValues.h"
#include "Classes/res_mgr/ConfigDataCenter.h"
#include "engine/base/Clock.h"
#include "tarsex/serializers/JsonAccess.h"

namespace {

constexpr int kSeniorQuality = 3;
/// The qualities that the heroes list shows.
constexpr const char* kHeroQualities[] = {"B", "A"};

/// 1 to 3 for the training items of teammates ("RZ1_") and ships ("RZ2_"), 0 for the basic training.
int trainingGrade(const std::string& option) {
    // The bound is the size of Trainee::kEffects, so a grade found here is a valid index for
    // getTrainingEffect. "RZ2_3" gives 3, while a number at or past that size falls through to 0.
    for (int grade = 1; grade < std::ssize(Trainee::kEffects); ++grade) {
        const std::string suffix = std::to_string(grade);
        if (option == "RZ1_" + suffix || option == "RZ2_" + suffix) return grade;
    }
    return 0;
}

/// Ships rise at half the pace of people, so their table is read at half the level.
const Json::Value& trainingCosts(int level, bool isShip) {
    // Integer division rounds down, so ships at levels 30 and 31 both read row 15.
    return isShip ? json::at(ConfigDataCenter::instance()->shipTrainCost(), level / 2)
                  : json::at(ConfigDataCenter::instance()->advTrainCost(), level);
}

// Finds the teammate's row in the playerNormal table by resID. The "quality" there is a letter,
// unlike the number under "quality" in the teammate's own record.
const Json::Value& kindOf(const Teammate& teammate) {
    return json::at(ConfigDataCenter::instance()->playerNormal(), teammate.queryStr("resID"));
}

// Stops at zero, so one count too many can't make a counter negative.
void countDown(int& counter) {
    if (counter > 0) --counter;
}

/// Whoever leaves the team also leaves their cabin and their equipment behind.
void takeBackBelongings(const Json::Value& reply) {
    Player& player = thePlayer();
    if (json::has(reply, "ship")) player.currentDock().updateShip(json::at(reply, "ship"));
    // The bag gets the pieces as the reply describes them, not the teammate's own EquipItem
    // objects, which have to be destroyed separately.
    for (const Json::Value& equip : json::at(reply, "unloadEquipList")) player.m_kitbag->addEquipItem(equip);
}

}  // namespace

bool TeamSorter::operator()(const Teammate& a, const Teammate& b) const {
    // Pairs compare key1 first and key2 only on a tie: level 10 with 5 exp comes before level 10
    // with 3, and both before level 9 with 900. Equal teammates give false both ways, as a sort
    // requires.
    return std::pair(a.queryInt(key1), a.queryInt(key2)) > std::pair(b.queryInt(key1), b.queryInt(key2));
}

bool TeammateSort::operator()(const Teammate* a, const Teammate* b) const {
    // Only zero or non-zero matters here, so two different non-zero ranks don't separate
    // teammates.
    const bool aRanked = a->queryInt("ranks") != 0;
    const bool bRanked = b->queryInt("ranks") != 0;
    if (aRanked != bRanked) return aRanked;
    return std::pair(a->queryInt("level"), a->queryInt("exp")) >
           std::pair(b->queryInt("level"), b->queryInt("exp"));
}

Team::Team(const Json::Value& partnerList, int rank1MaxCount, const Json::Value& tList)
    : m_rank1MaxCount(rank1MaxCount),
      m_teammates(records::build<Teammate>(partnerList)),
      m_trainingInfoTime(engine::Clock::wallSeconds()) {
    // Both counters start at zero, and each teammate adds one to the side that its ranks put it
    // on.
    for (const auto& teammate : m_teammates) ++headCountOf(*teammate);
    // Teammates that tList doesn't name keep the -1 that their own constructor set.
    records::visitListed(m_teammates, "pID", tList, [](Teammate& teammate, int seconds) {
        teammate.setLeaveTime(seconds);
        teammate.m_inTraining = true;
    });
}

// The answer depends on the ranks at the moment of the call. onSetRankCallBack therefore asks
// after setRanks to get the new side, and removeTeammate asks before the teammate is erased.
int& Team::headCountOf(const Teammate& teammate) {
    return teammate.isInTeam() ? m_inTeamCount : m_outTeamCount;
}

Teammate* Team::getTeamateByID(const std::string& pID) const {
    return records::find(m_teammates, records::having("pID", pID));
}

Teammate* Team::getTeamateByResID(const std::string& resID) const {
    return records::find(m_teammates, records::having("resID", resID));
}

std::vector<Teammate*> Team::teammates() const {
    std::vector<Teammate*> inTeam;
    for (const auto& teammate : m_teammates) {
        if (teammate->queryInt("ranks") == 1) inTeam.push_back(teammate.get());
    }
    return inTeam;
}

int Team::count() const {
    return static_cast<int>(teammates().size());
}

std::vector<Teammate*> Team::seniorTeammates() const {
    std::vector<Teammate*> seniors = teammates();
    // This thins out a local list of pointers; m_teammates keeps everyone.
    std::erase_if(seniors,
                  [](const Teammate* teammate) { return teammate->queryInt("quality") < kSeniorQuality; });
    return seniors;
}

int Team::getHeroCurNum() const {
    return records::count(m_teammates,
                          [](const auto& teammate) { return json::has(kindOf(*teammate), "quality"); });
}

bool Team::getIsHaveQHero(const std::string& qualityLetter) const {
    return std::ranges::any_of(m_teammates, [&](const auto& teammate) {
        return json::at(kindOf(*teammate), "quality") == qualityLetter;
    });
}

// Counts rows of the playerNormal table, not owned heroes. With a B hero owned but no A, 12 shown
// B rows and 8 shown A rows give 12; the first A hero raises that to 20.
int Team::getHeroMaxNum() const {
    int heroes = 0;
    for (const char* quality : kHeroQualities) {
        if (!getIsHaveQHero(quality)) continue;
        for (const Json::Value& kind : ConfigDataCenter::instance()->playerNormal()) {
            if (json::asString(kind, "quality") == quality && json::asInt(kind, "bShow") != 0) ++heroes;
        }
    }
    return heroes;
}

// The cost follows the player's level, while getTrainingExp reads the gain at the teammate's
// level.
int Team::getTrainingCoin(bool isShip) {
    return json::asInt(trainingCosts(thePlayer().level(), isShip), "coin");
}

int Team::getTrainingExp(const std::string& pID, const std::string& option, bool isShip) {
    const Teammate* teammate = thePlayer().currentTeam().getTeamateByID(pID);
    if (!teammate) return 0;
    // The grade picks the column: "RZ1_2" reads "exp2", and the basic training reads "exp0".
    return json::asInt(trainingCosts(teammate->queryInt("level"), isShip),
                       "exp" + std::to_string(trainingGrade(option)));
}

float Team::getTrainingEffect(const std::string& option) {
    return Trainee::kEffects[trainingGrade(option)];
}

Teammate* Team::makeTeammate(std::unique_ptr<Teammate> teammate) {
    // The raw pointer stays valid when the vector grows, because only the unique_ptr moves, not
    // the teammate.
    Teammate* recruit = m_teammates.emplace_back(std::move(teammate)).get();
    if (m_teammates.size() == 1) {
        thePlayer().m_battleArray->setFormation(BattleArray::kCentreSeat, recruit->queryStr("pID"));
    }
    ++headCountOf(*recruit);
    return recruit;
}

void Team::removeTeammate(const std::string& pID) {
    const Teammate* teammate = getTeamateByID(pID);
    if (!teammate) return;
    // The count comes first, since headCountOf reads the teammate. The erase then destroys it, so
    // pointers to it kept elsewhere must not be used again.
    countDown(headCountOf(*teammate));
    records::erase(m_teammates, teammate);
}

void Team::refreshTeam(const Json::Value& list) {
    for (const Json::Value& values : list) {
        // An entry whose pID isn't in the crew is skipped, so a refresh adds nobody.
        if (Teammate* teammate = getTeamateByID(json::asString(values, "pID")))
            teammate->refreshTeammate(values);
    }
}

void Team::onMISSION_Win_RequestCB(const Json::Value& list) {
    for (const Json::Value& values : list) {
        if (Teammate* teammate = getTeamateByID(json::asString(values, "pID"))) teammate->updateValue(values);
    }
}

void Team::setTrainingInfo(const Json::Value& tList) {
    // A null list changes nothing and fires no event, whereas an empty one sets the slots in use
    // to 0.
    if (tList.isNull()) return;
    // The stamp belongs with the times below, so it is this team's even while a friend is visited.
    m_trainingInfoTime = engine::Clock::wallSeconds();
    records::visitListed(m_teammates, "pID", tList, [](Teammate& teammate, int seconds) {
        teammate.setLeaveTime(seconds);
        teammate.m_inTraining = seconds != 0;
    });
    m_tUseCount = json::size(tList);
    GBEvent::instance()->fire(GBE_TRAINING_INFO_UPDATED);
}

void Team::catchUpTraining() {
    for (Teammate* teammate : teammates()) {
        if (!teammate->m_inTraining) continue;
        // With 500 seconds left and a stamp 300 seconds old, 200 remain and the teammate is
        // skipped below; at 0 it gives its slot back.
        teammate->setTrainingTime(m_trainingInfoTime);
        if (teammate->getLeaveTime() != 0) continue;
        reduceTrainingUseCount();
        teammate->setLeaveTime(0);
        teammate->m_inTraining = false;
    }
    // The stamp moves only after the loop, since each teammate is measured from the old one. If it
    // stayed put, the next call would take the same seconds off again.
    m_trainingInfoTime = engine::Clock::wallSeconds();
}

void Team::addTrainingUseCount() {
    ++m_tUseCount;
}

void Team::reduceTrainingUseCount() {
    countDown(m_tUseCount);
}

void Team::teamSort() {
    records::sort(m_teammates, TeamSorter{"level", "exp"});
}

void Team::fireTeammate(const std::string& pID, engine::Callback<> ended) {
    sendCommand(this, OutcomeHandler([this, ended](bool ok, const Json::Value& reply) {
                    if (ok) onFireCallBack(reply);
                    ended();
                }),
                "fire", {{"pID", pID}});
}

// Applies the effects of the dismissal but not the removal itself: the teammate stays in
// m_teammates and in the head count until removeTeammate is called.
void Team::onFireCallBack(const Json::Value& reply) {
    if (refused(reply, "kitbagFull", "team16") || refused(reply, "fireState", "team28")) return;
    takeFightValue(reply);
    thePlayer().m_battleArray->updateFormation(json::at(reply, "formationList"));
    takeBackBelongings(reply);
    GBEvent::instance()->fire(GBE_TEAMMATE_FIRED, json::at(reply, "unloadEquipList"));
}

void Team::setRank(const std::string& pID, int type) {
    sendCommand(this, &Team::onSetRankCallBack, "rank", {{"pID", pID}, {"type", type}});
}

void Team::onSetRankCallBack(const Json::Value& reply) {
    if (refused(reply, "kitbagFull", "team16") || refused(reply, "fireState", "team39")) return;
    const std::string pID = json::asString(reply, "pID");
    Teammate* teammate = getTeamateByID(pID);
    if (!teammate) return;

    teammate->m_inCabin = false;
    // The ranks must change before headCountOf is asked, so that it picks the new side. With 5 in
    // and 2 out, a joining teammate makes it 6 and 2 here, then 6 and 1 after the count down.
    teammate->setRanks(json::asInt(reply, "ranks"));
    ++headCountOf(*teammate);
    if (teammate->isInTeam()) {
        countDown(m_outTeamCount);
        GBEvent::instance()->fire(GBE_TEAMMATE_JOINED_TEAM);
        return;
    }
    countDown(m_inTeamCount);
    BattleArray& formation = *thePlayer().m_battleArray;
    if (formation.isInFormation(pID)) formation.updateFormation(json::at(reply, "formationList"));
    teammate->updata(reply);
    // The worn pieces go before the bag receives the same ones from unloadEquipList; otherwise
    // they would be worn and in the bag at once.
    teammate->removeAllEquip();
    takeBackBelongings(reply);
    GBEvent::instance()->fire(GBE_TEAMMATE_LEFT_TEAM);
}

void Team::sendAddTraining() {
    sendCommand(this, &Team::sendAddTrainingCB, "addTraining");
}

void Team::sendAddTrainingCB(const Json::Value& reply) {
    // The server's totals replace the local ones instead of being added to them.
    m_tUseCount = json::asInt(reply, "tUseCount");
    m_tMaxCount = json::asInt(reply, "tMaxCount");
    m_tNextMoney = json::asInt(reply, "tNextMoney");
    GBEvent::instance()->fire(GBE_TRAINING_SLOT_ADDED);
}

void Team::sendGetHeroInfo(const std::string& resID) {
    sendCommand(this, &Team::sendGetHeroInfoCB, "spInfo", {{"resID", resID}});
}

void Team::sendGetHeroInfoCB(const Json::Value& reply) {
    const Json::Value& hero = json::at(reply, "superParter");
    // The object is built on the first reply and reused afterwards, so a pointer to it stays
    // valid, but it describes whichever hero was answered last.
    if (m_superPartner) {
        m_superPartner->updateValue(hero);
        // The record is reused for another hero, who must not keep the portrait of the last one.
        if (!json::has(hero, "img")) m_superPartner->setAdventurerImg();
    } else {
        m_superPartner = std::make_unique<Teammate>(hero);
    }
    GBEvent::instance()->fire(GBE_HERO_INFO);
}
