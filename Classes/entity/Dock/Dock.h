// A player's harbour: the ships, the avatars on sale, food and endurance, and the ship training slots.
#pragma once

#include <ctime>
#include <memory>
#include <string>
#include <vector>

#include "Classes/entity/Dock/Ship.h"
#include "Classes/entity/Owner.h"

/// m_json holds "food", "foodMax", "endu", "enduMax", "shipRecoverTime", "supCostE", "foodSupTimes"
/// and "openCabins".
class Dock : public JsonWraper<Entity> {
public:
    /// `stList` maps the ids of the ships in training to their seconds left.
    Dock(const Json::Value& json, const Json::Value& stList, Owner owner);

    /// Builds the ships and avatars. Apart from construction, because cabins look up the player's team.
    void init();

    Ship* getShip(const std::string& sID) const;
    bool hasShipName(const std::string& name) const;
    int getMaxShipLevel() const;
    /// Destroys a ship of this dock; any other pointer is ignored.
    void eraseShip(const Ship* ship);
    /// Rebuilds the ship that `json` describes.
    void updateShip(const Json::Value& json);
    /// Takes over the ships' new values, announcing those that rose in level.
    void updateShipValues(const Json::Value& list);

    /// Opened by the player's level or for gold.
    bool isCabinOpened(int pos) const;
    /// Whether reaching `level` opens a cabin that was not bought before.
    bool isNewCabinOpened(int level) const;

    ShipAvatar* getAvatar(const std::string& resID) const;
    bool canBuyAvatar() const;
    void updateAvatarTime(const std::string& resID, int seconds);
    void avatarSort();

    int food() const;
    int maxFood() const;
    int endurance() const;
    int maxEndurance() const;
    /// Both food and endurance are used up.
    bool isEmptyState() const;
    /// Either food or endurance is at its maximum.
    bool isFullState() const;
    int getSupplyCost() const;
    /// How many supplies may still be bought today; 0 or less for none.
    int canSupplyTime() const;
    /// Starts the count to the next recovery of food and endurance anew where the reply tells it.
    void takeRecoverTime(const Json::Value& reply);
    void setFood(int food);
    void setMaxFood(int food);
    void setEndu(int endurance);
    void setMaxEndu(int endurance);

    void addShipTrainingUseCount();
    void reduceShipTrainingUseCount();
    void setShipTrainingInfo(const Json::Value& list);

    void buildShip(int type, const std::string& name);
    /// Makes the ship the one that sails.
    void setSailRequest(const Ship* ship);
    void abandonShipRequest(const Ship* ship);
    void openCabin(int pos);
    /// Fills up food and endurance for gold.
    void supply();
    void buyAvatar(const ShipAvatar* avatar);
    void sendAddShipTrainingCount();

    std::vector<std::unique_ptr<Ship>> m_ships;
    std::vector<std::unique_ptr<ShipAvatar>> m_avatars;  ///< Those on sale, longest lasting first.
    int m_shipMaxCount = 0;
    Ship* m_usingShip = nullptr;  ///< The ship that sails, if any.
    int m_iBuildShipCost = 0;     ///< The coin price of the next ship.
    int m_stNextMoney = 0;        ///< The gold price of the next training slot.
    int m_stUseCount = 0;         ///< Training slots in use.
    int m_stMaxCount = 0;         ///< Training slots owned.
    Json::Value m_stList;
    std::time_t m_trainingRefTime = -1;  ///< When the training times were last up to date.

private:
    Owner m_owner;

    Ship* addShip(const Json::Value& json);
    /// The ship that `json` describes; a missing one is reported.
    Ship* requireShip(const Json::Value& json) const;
    bool isCabinBought(int pos) const;
    void buildAvatars();
    void updateSupplyTime();

    void onShipCB(const Json::Value& pushed);
    void onFashionCB(const Json::Value& pushed);
    void updateAvatar(const Json::Value& synchReply);
    void upLevelShipUpdate(const Json::Value& pushed);

    void onBuildShipCB(const Json::Value& reply);
    void onUseShipCB(const std::string& sID, const Json::Value& reply);
    void onAbandonShipCB(const std::string& sID, const Json::Value& reply);
    void onOpenCabinCB(const Json::Value& reply);
    void onSupplyCB(const Json::Value& reply);
    void onBuyAvatarCB(const std::string& sfID, const Json::Value& reply);
    void sendAddShipTrainingCountCB(const Json::Value& reply);
};
