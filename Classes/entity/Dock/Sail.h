// The oceans and the voyage under way: its loot, its gains and the requests that sail it.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Classes/entity/Dock/SeaArea.h"
#include "Classes/entity/Entity.h"

/// One kind of loot found on the voyage.
struct SailItem {
    Json::Value config;  ///< The table entry of the item or treasure piece.
    int count = 0;
    bool isTreasure = false;
};

class Sail : public Entity {
public:
    explicit Sail(const Json::Value& json);

    /// Null for an id that the ocean table lacks.
    SeaArea* getSeaArea(const std::string& oceanID) const;
    void addOcean(const std::string& oceanID);
    /// The ocean reached last; empty before the first.
    std::string getBestOcean() const;
    /// The steps that the food and endurance on board allow, which is the same in every ocean.
    int getCanSailStep(const std::string& oceanID) const;

    /// What the voyage has gained so far.
    int getSailCoin() const;
    int getSailMoney() const;

    /// Puts a reward into the bag and the loot, and returns its loot entry.
    SailItem* addGoods(const Json::Value& reward);
    void clearSailItems();
    void reSetSeaArea();
    /// Takes over the server's record of a voyage in that ocean: the map, the gains and the loot.
    void setSeaArea(const std::string& oceanID, const Json::Value& areaRec);

    /// `compass` is 1 when a compass is spent on the voyage, else 0.
    void startNavigation(const std::string& oceanID, int compass);
    /// The command of startNavigation, by which its failure is known.
    static constexpr char kStartCommand[] = "startNavigation";
    /// Sails to the next cell of that ocean's route; without a route nothing is sent.
    void nextPoint(const std::string& oceanID);
    /// The command of nextPoint, by which its failure is known.
    static constexpr char kStepCommand[] = "navigation";
    /// Returns to port.
    void back();

    std::string m_oceanID;                  ///< The ocean being sailed; empty in port.
    SailItem* m_lastFightReward = nullptr;  ///< The loot of the last step's fight, if any.
    int m_earnExp = 0;
    int m_loseCoin = 0;
    bool m_isBack = false;      ///< The last step ended the voyage.
    bool m_onSea = false;       ///< The voyage screen is open.
    bool m_foodWarned = false;  ///< Each warning shows once a voyage.
    bool m_enduWarned = false;
    std::map<std::string, std::unique_ptr<SeaArea>> m_areas;
    std::vector<std::string> m_reachedOceans;
    std::vector<std::unique_ptr<SailItem>> m_sailItems;  ///< In the order found.
    int m_startMoney = 0;                                ///< The player's purse without the voyage's gains.
    int m_startCoin = 0;

private:
    SailItem* addLoot(const Json::Value& config, int count, bool isTreasure);
    SailItem* findLoot(const char* key, const std::string& value) const;
    void addTreasurePiece(const Json::Value& reply);

    void startNavigationSuccess(const Json::Value& reply);
    void onNexPointSuccess(const Json::Value& reply);
    void onBackSuccess(const Json::Value& reply);
};
