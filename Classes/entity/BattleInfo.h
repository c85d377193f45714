// The course and the results of a land battle, parsed from the server's reply for the replay.
#pragma once

#include <json/value.h>

#include <memory>
#include <string>
#include <vector>

#include "tarsex/tarsex_utils/BaseObject.h"

/// A fighter's place and look.
struct FighterPosInfo {
    std::string fID;
    int fPos = 0;  ///< The slot on its side, 1 to 9.
    std::string fResID;
    int occ = 0;
    std::string stunt;
    int hpMax = 0;
    int quality = 0;
};

/// Who acts in a step, and how.
struct AttackerInfo {
    int debuff = 0;
    int effect = 0;
    std::string buffEffect;
    int hpLose = 0;
    int isChase = 0;
    int stunt = 0;
    int noFighting = 0;
    std::string pID;
};

/// One target of a step.
struct UnderAttackInfo {
    int attackHP = 0;
    int hpLose = 0;
    bool uCrit = false;
    int effect = 0;
    int uEffect = 0;
    std::string buffEffect;
    std::string ID;
    const AttackerInfo* attacker = nullptr;  ///< Owned by the same step.
};

/// A fighter's state when a step starts.
struct FighterInfo {
    std::vector<std::string> bList;  ///< Its buffs.
    std::string pID;
    int pAp = 0;  ///< Anger points.
    int pHp = 0;
};

/// One attack step.
struct RoundInfo {
    std::unique_ptr<AttackerInfo> aInfo;  ///< On the heap, so that the targets' links survive a move.
    std::string nextEscape;               ///< The fighter that runs away at this step, if any.
    std::vector<UnderAttackInfo> uList;
    std::vector<FighterInfo> sList;  ///< The own side.
    std::vector<FighterInfo> oList;  ///< The other side.
};

/// A teammate's growth through the battle.
struct PartnerRewardInfo {
    int baseDef = 0;
    int baseStr = 0;
    int baseHp = 0;
    int def = 0;
    int str = 0;
    int hp = 0;
    int lastLevel = 0;
    int level = 0;
    int exp = 0;
    int earnExp = 0;
    std::string pID;
};

class BattleInfo : public BaseObject {
public:
    /// The command of getBattleInfo, by which its failure is known.
    static constexpr char kCommand[] = "doMission";

    /// Fights a mission. The reply comes as GBE_BATTLE_INFO_RECEIVED, whose handler calls initValues.
    void getBattleInfo(const std::string& mID);
    /// Parses a battle reply and gives its rewards to the player, so it is called once.
    void initValues(const Json::Value& battleReply);
    bool isFriendSupport() const;

    static FighterPosInfo getFightPosInfoByJson(const Json::Value& json);
    static AttackerInfo getAttackInfoByJson(const Json::Value& json);
    static UnderAttackInfo getUnderAttackInfoByJson(const Json::Value& json);
    static FighterInfo getFighterInfoByJson(const Json::Value& json);
    static PartnerRewardInfo getPartnerRewardInfoByJson(const Json::Value& json);

    int coin = 0;
    int earnMoney = 0;
    int defScore = 0;
    int strScore = 0;
    int score = 0;
    int star = 0;
    int earnExp = 0;
    int earnCoin = 0;
    int earnPrestige = 0;
    int exp = 0;
    int lastLevel = 0;
    int level = 0;
    int waveCount = 0;
    std::string missionID;  ///< Empty unless the record came from getBattleInfo.
    int win = 0;            ///< 1 is a victory, anything else a defeat.
    Json::Value reply;
    std::vector<FighterPosInfo> selfList;
    std::vector<std::vector<FighterPosInfo>> enemyWaves;  ///< waveCount + 1 line-ups, some maybe empty.
    std::vector<std::vector<RoundInfo>> roundWaves;       ///< The steps of each of those waves.
    std::vector<PartnerRewardInfo> partnerRewardList;
    bool isParsed = false;

private:
    void onBattleInfoCallBack(const Json::Value& battleReply);
    void readResults();
    void readWaves();
};
