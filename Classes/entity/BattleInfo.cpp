/*
 * Turns the server's battle reply into plain records for a replay and hands its rewards to the
 * player. getBattleInfo sends the mission command, the callback passes the raw reply on as an
 * event, and initValues does the parsing. The results are read first, then the line-ups and the
 * attack steps wave by wave. The static parsers each convert one JSON object and touch no member,
 * so they can be used without a BattleInfo.
 */
#include "Classes/entity/BattleInfo.h"

#include "Classes/GBEvent.h"
#include "Classes/entity/Command.h"
#include "Classes/entity/Kitbag.h"
#include "Classes/entity/Player.h"
#include "Classes/gui/UIFactory.h"
#include "tarsex/serializers/JsonAccess.h"

namespace {

template <class Record>
std::vector<Record> parseList(const Json::Value& array, Record (*parse)(const Json::Value&)) {
    // Keeps the order of the array; a null or empty array gives an empty list.
    std::vector<Record> list;
    for (const Json::Value& element : array) list.push_back(parse(element));
    return list;
}

RoundInfo parseRound(const Json::Value& json) {
    RoundInfo round{
        .aInfo = std::make_unique<AttackerInfo>(BattleInfo::getAttackInfoByJson(json::at(json, "aInfo"))),
        .nextEscape = json::asString(json, "nextEscape"),
        .uList = parseList(json::at(json, "uList"), BattleInfo::getUnderAttackInfoByJson),
        .sList = parseList(json::at(json, "sList"), BattleInfo::getFighterInfoByJson),
        .oList = parseList(json::at(json, "oList"), BattleInfo::getFighterInfoByJson),
    };
    // The link can be set only now, when both the attacker and its targets exist. It points at the
    // heap object that aInfo owns, so it stays valid when the RoundInfo is moved into a vector,
    // but not after the step is destroyed.
    for (UnderAttackInfo& target : round.uList) target.attacker = round.aInfo.get();
    return round;
}

}  // namespace

void BattleInfo::getBattleInfo(const std::string& mID) {
    // Stored when the request is made, so it is set even if the command then fails.
    missionID = mID;
    UIFactory::instance()->m_lockType = LOCKSCREEN_NONE;
    sendCommand(this, &BattleInfo::onBattleInfoCallBack, kCommand, {{"mID", mID}});
}

// Nothing is parsed or granted here. Until initValues runs, the result fields keep their former
// values.
void BattleInfo::onBattleInfoCallBack(const Json::Value& battleReply) {
    GBEvent::instance()->fire(GBE_BATTLE_INFO_RECEIVED, battleReply);
}

void BattleInfo::initValues(const Json::Value& battleReply) {
    isParsed = true;
    // The copy must come before the calls below, as readResults, readWaves and isFriendSupport
    // read the member and not the argument.
    reply = battleReply;
    thePlayer().onMISSION_DoMission_RequestCB(reply);
    // Rewards are granted on each call, with no check of isParsed, so a second call with the same
    // reply would grant them again.
    thePlayer().m_kitbag->addRewards(json::at(reply, "itemRewardList"));
    readResults();
    readWaves();
}

void BattleInfo::readResults() {
    coin = json::asInt(reply, "coin");
    defScore = json::asInt(reply, "defScore");
    strScore = json::asInt(reply, "strScore");
    earnCoin = json::asInt(reply, "earnCoin");
    earnMoney = json::asInt(reply, "earnMoney");
    earnExp = json::asInt(reply, "earnExp");
    earnPrestige = json::asInt(reply, "earnPrestige");
    exp = json::asInt(reply, "exp");
    score = json::asInt(reply, "score");
    level = json::asInt(reply, "level");
    lastLevel = json::asInt(reply, "lastLevel");
    star = json::asInt(reply, "star");
    win = json::asInt(reply, "win");
    partnerRewardList = parseList(json::at(reply, "partnerRewardList"), getPartnerRewardInfoByJson);
}

void BattleInfo::readWaves() {
    selfList = parseList(json::at(reply, "selfList"), getFightPosInfoByJson);
    // "emeny" is the wire's own spelling, and another member than the "enemy" below.
    waveCount = json::size(reply, "emeny") + 1;
    // The upper bound is included, which gives waveCount + 1 entries. With two elements in
    // "emeny", waveCount is 3 and the names run from round_0 to round_3. An entry is pushed even
    // for an empty wave, so that an index into enemyWaves or roundWaves is the wave number. Both
    // lists are appended to, not replaced.
    for (int wave = 0; wave <= waveCount; ++wave) {
        const std::string name = "round_" + std::to_string(wave);
        enemyWaves.push_back(parseList(json::at(reply, "enemy", name), getFightPosInfoByJson));
        roundWaves.push_back(parseList(json::at(reply, "round", name), parseRound));
    }
}

bool BattleInfo::isFriendSupport() const {
    // Before a reply has been parsed the answer is false, whatever the battle will turn out to be.
    return isParsed && json::asInt(reply, "friendImg") != 0;
}

FighterPosInfo BattleInfo::getFightPosInfoByJson(const Json::Value& json) {
    // "stunt" is read as text for a fighter but as a number for an attacker, so the two fields are
    // not interchangeable.
    return {
        .fID = json::asString(json, "fID"),
        .fPos = json::asInt(json, "fPos"),
        .fResID = json::asString(json, "fResID"),
        .occ = json::asInt(json, "occ"),
        .stunt = json::asString(json, "stunt"),
        .hpMax = json::asInt(json, "hpMax"),
        .quality = json::asInt(json, "quality"),
    };
}

AttackerInfo BattleInfo::getAttackInfoByJson(const Json::Value& json) {
    return {
        .debuff = json::asInt(json, "debuff"),
        .effect = json::asInt(json, "effect"),
        .buffEffect = json::asString(json, "buffEffect"),
        .hpLose = json::asInt(json, "hpLose"),
        .isChase = json::asInt(json, "isChase"),
        .stunt = json::asInt(json, "stunt"),
        .noFighting = json::asInt(json, "noFighting"),
        .pID = json::asString(json, "pID"),
    };
}

// Leaves `attacker` null, since one target's JSON does not hold the acting fighter; parseRound
// fills it in.
UnderAttackInfo BattleInfo::getUnderAttackInfoByJson(const Json::Value& json) {
    return {
        .attackHP = json::asInt(json, "attackHP"),
        .hpLose = json::asInt(json, "hpLose"),
        .uCrit = json::asInt(json, "uCrit") != 0,
        .effect = json::asInt(json, "effect"),
        .uEffect = json::asInt(json, "uEffect"),
        .buffEffect = json::asString(json, "buffEffect"),
        .ID = json::asString(json, "ID"),
    };
}

FighterInfo BattleInfo::getFighterInfoByJson(const Json::Value& json) {
    // The record type is spelled out because json::asString has several forms: naming std::string
    // selects the one that takes a single value.
    return {
        .bList = parseList<std::string>(json::at(json, "bList"), json::asString),
        .pID = json::asString(json, "pID"),
        .pAp = json::asInt(json, "pAp"),
        .pHp = json::asInt(json, "pHp"),
    };
}

PartnerRewardInfo BattleInfo::getPartnerRewardInfoByJson(const Json::Value& json) {
    return {
        .baseDef = json::asInt(json, "baseDef"),
        .baseStr = json::asInt(json, "baseStr"),
        .baseHp = json::asInt(json, "baseHp"),
        .def = json::asInt(json, "def"),
        .str = json::asInt(json, "str"),
        .hp = json::asInt(json, "hp"),
        .lastLevel = json::asInt(json, "lastLevel"),
        .level = json::asInt(json, "level"),
        .exp = json::asInt(json, "exp"),
        .earnExp = json::asInt(json, "earnExp"),
        .pID = json::asString(json, "pID"),
    };
}
