// One ship with its avatar, cabins, equipment and training, and the requests that change them.
#pragma once

#include <ctime>
#include <memory>
#include <string>
#include <vector>

#include "Classes/entity/Command.h"
#include "Classes/entity/Dock/Cabin.h"
#include "Classes/entity/Dock/ShipAvatar.h"
#include "Classes/entity/Dock/ShipEquip.h"
#include "Classes/entity/Owner.h"
#include "Classes/entity/Trainee.h"

class Ship : public JsonWraper<Entity>, public Trainee {
public:
    /// The `type` of the requests that mount equipment or seat sailors.
    static constexpr int kTakeOff = 0;
    static constexpr int kPutOn = 1;

    /// `dock` tells whose dock holds the ship, so that its cabins find their sailors.
    explicit Ship(const Json::Value& json, Owner dock = Owner::Player);
    ~Ship() override;

    /// Rebuilds the avatar, the cabins and the equipment: pointers to the old ones dangle.
    void initWithJsonValue(const Json::Value& json);
    /// Frees the sailors and destroys the cabins, the equipment and the avatar.
    void Clean();
    /// Drops the equipment and the avatar.
    void disrobe();
    void takeOffEquip(const std::string& itemID);

    bool hasSailor() const;
    Cabin* getCabinByPos(int pos) const;
    int getCabinCountByType(int type) const;
    ShipEquip* getShipEquipByPos(int pos) const;
    int getSpecifedEquipNum(int type) const;

    bool isTrainAble() const;
    /// Takes the seconds since `ref` (Dock::m_trainingRefTime) off the training time left.
    void setShipTrainingTime(std::time_t ref);

    /// The screen that handles the event rebuilds the ship from the reply.
    void changeEquip(const ShipEquip* equip, int shipEquipPos, int type);
    void sailorDispatch(const std::string& pID, int pos, int type);
    void updateCabin(int pos, int type);
    void changeAvatar(const std::string& sfID);
    /// Seats or takes out all sailors.
    void quickChange(int type);
    /// Mounts or takes off all equipment.
    void quickEquip(int type);
    /// `effect` comes from Team::getTrainingEffect.
    void sendShipTraining(float effect);
    void sendShipTrainingAccel();

    Json::Value m_shipType;  ///< The ship type table's entry.
    std::unique_ptr<ShipAvatar> m_avatar;
    std::vector<std::unique_ptr<Cabin>> m_cabins;
    std::vector<std::unique_ptr<ShipEquip>> m_equips;
    bool m_isTraining = false;
    std::time_t m_leaveTimeRef = -1;  ///< When setShipTrainingTime last ran.

private:
    Owner m_dock;

    void wearAvatar(const Json::Value& json);
    void markSailors(bool inCabin) const;
    void sendForShip(void (Ship::*handler)(const Json::Value&), const char* command,
                     CommandParams params = {});
    void rebuildFrom(const Json::Value& reply);

    void onChangeEquipCB(const Json::Value& reply);
    void onSailorDispatchCB(const Json::Value& reply);
    void onUpdateCabinCB(const Json::Value& reply);
    void onChangeAvatarCB(const Json::Value& reply);
    void onQuickChangeCB(const Json::Value& reply);
    void onQuickEquipCB(const Json::Value& reply);
    void sendShipTrainingCB(const Json::Value& reply);
    void sendShipTrainingAccelCB(const Json::Value& reply);
};
