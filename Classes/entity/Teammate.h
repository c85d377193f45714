// A recruited adventurer: its equipment, skills and training, and the requests that change them.
#pragma once

#include <ctime>
#include <memory>
#include <string>

#include "Classes/entity/Adventurer.h"
#include "Classes/entity/Trainee.h"

class EquipItem;
class Item;
class RecruitableAdventurer;

/// A teammate's equipment slot: one less than the ITEM_TYPE that it holds.
enum EquipTye : int { EQUIP_TYE_WEAPON, EQUIP_TYE_HEAD, EQUIP_TYE_BODY, EQUIP_TYE_FOOT };

/// The gains that a wash offers: the argument of GBE_CULTIVATION_DONE.
struct CultivationGains {
    int hpAdd = 0;
    int strAdd = 0;
    int defAdd = 0;
};

class Teammate : public Adventurer, public Trainee {
public:
    explicit Teammate(const Json::Value& json);
    /// A freshly recruited candidate; `json` wins where both hold a member.
    Teammate(const RecruitableAdventurer& candidate, const Json::Value& json);
    ~Teammate() override;

    /// Whether it fights in the crew rather than waiting outside it.
    bool isInTeam() const;
    void setRanks(int ranks);
    /// Takes over a reply's attribute values and the player's new fight value.
    void updata(const Json::Value& json);
    void refreshTeammate(const Json::Value& json);

    // Equipment. A slot that does not exist changes nothing.

    /// The worn piece of an ITEM_TYPE, or null.
    EquipItem* getEquipItem(int itemType) const;
    int getEquipItemSize() const;
    /// Returns the piece that was worn before (or `item` itself when there is no such slot).
    std::unique_ptr<EquipItem> putonEquip(EquipTye slot, std::unique_ptr<EquipItem> item);
    std::unique_ptr<EquipItem> takeoffEquip(EquipTye slot);
    /// Replaces and destroys the worn piece; a null item changes nothing.
    void updateEquip(std::unique_ptr<EquipItem> item, EquipTye slot);
    void updateEquip(const Json::Value& json, EquipTye slot);
    void removeAllEquip();
    /// Whether a worn piece is strengthened less than the player's level allows.
    bool isNeedStrength() const;
    /// The message that refuses `piece` to this teammate: "team11" for a weapon of another job, "team10" for
    /// a piece above its level; null where it can put the piece on.
    const char* refusalToWear(const Item& piece) const;
    void onEquipBarsCallBack(int /*part*/, BaseObject* /*sender*/) {}

    // Skills. `stunt` chooses the fighting skill (true) or the sailing sub-skill (false).

    std::string getSkillBuffStr() const;
    std::string getSubSkillStr() const;
    /// The sub-skill's grade as a letter.
    std::string getAStQStr() const;
    /// The item id of the scroll that the next level needs; empty at the last level.
    std::string getSkillReel(bool stunt) const;
    int getSkillReelNum(bool stunt) const;
    int getAdvLevelNeed(bool stunt) const;
    int getSkillLevelMax(bool stunt) const;
    /// How many scrolls the bag lacks for the next level.
    int getAdvancedSkillReelCount(bool stunt) const;
    /// The gold price of those missing scrolls.
    int getAdvancedSkillReelSpend(bool stunt) const;
    bool isLevelSatisfied(bool stunt) const;
    bool isReelCountSatisfied(bool stunt) const;
    bool isSkillLevelMax(bool stunt) const;
    /// Whether the skill can be advanced now.
    bool getIsAdvanced(bool stunt) const;

    // Cultivation and training.

    /// The culture stones that one wash costs.
    int getNeedStone() const;
    bool isTrainAble() const;
    /// Takes the seconds since `moment` (Team::m_trainingInfoTime) off the time left.
    void setTrainingTime(std::time_t moment) { catchUpSince(moment); }

    // Requests. An equipment event comes once the piece has moved between the teammate and the bag.

    void onEquipPuton(const EquipItem* item);
    void onEquipTakeoff(const EquipItem* item);
    void buyEquipItem(const std::string& pID, const std::string& goodsID);
    void setSkillAdvanced(bool stunt);
    /// The command of setSkillAdvanced, by which its failure is known.
    static constexpr char kAdvanceCommand[] = "stuntUpgrade";
    void stuntUpgrade(const std::string& pID, const std::string& type);
    /// Washes the attributes: type "1" pays with culture stones, "0" with gold.
    void sendTrain(const std::string& type);
    void washQuality(const std::string& pID, const std::string& type);
    /// Keeps the gains of the last wash.
    void sendTrainSure();
    void washQConfir();
    void onSoulUp();
    /// `effect` comes from Team::getTrainingEffect.
    void sendTraining(float effect);
    /// `resID` is the acceleration item; empty pays with gold.
    void sendTrainingAccel(const std::string& resID);

    std::unique_ptr<EquipItem> m_weapon;
    std::unique_ptr<EquipItem> m_armorHead;
    std::unique_ptr<EquipItem> m_armorBody;
    std::unique_ptr<EquipItem> m_armorFoot;
    int m_astQ = 0;          ///< The sub-skill's grade, 1 to 4.
    bool m_inCabin = false;  ///< Serves as a sailor in a ship's cabin.
    bool m_inTraining = false;
    bool m_isSuper = false;  ///< A super adventurer just recruited; the heroes list marks it as new.

private:
    void wearEquipment(const Json::Value& json);
    void updateSubSkillID(const Json::Value& json);
    const Json::Value& nextSkillLevel(bool stunt) const;
    void copyMembers(const Json::Value& json, std::initializer_list<const char*> keys);
    void takeEquipReply(const Json::Value& reply);

    void onEquipPutonCallBack(const Json::Value& reply, const std::string& pieceID);
    void onEquipTakeoffCallBack(const Json::Value& reply, int type);
    void onBuyEquipItem(const Json::Value& reply);
    void onSetSkillAdvancedCB(const Json::Value& reply);
    void onStuntUpgradeCallBack(const Json::Value& reply);
    void sendTrainCB(const Json::Value& reply);
    void onWashQCallBack(const Json::Value& reply);
    void sendTrainSureCB(const Json::Value& reply);
    void onWashQConfirCallBack(const Json::Value& reply);
    void onSoulUpCallBack(const Json::Value& reply);
    void sendTrainingCB(const Json::Value& reply);
    void sendTrainingAccelCB(const Json::Value& reply);
};
