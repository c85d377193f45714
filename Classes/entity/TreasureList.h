// A player's treasure sets, and searching, robbing and trapping their pieces.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Classes/entity/OtherRole.h"
#include "Classes/entity/Owner.h"
#include "Classes/entity/Treasure.h"
#include "engine/base/Callback.h"

class TreasureList : public BaseObject {
public:
    TreasureList(const Json::Value& treasureSet, int trapMax, int trapMoney, const Json::Value& robList,
                 Owner owner);

    int getCount() const;
    int getCompleteCount() const;
    Treasure* getTreasureFromList(const std::string& setID) const;
    /// The set that lists the piece, or null.
    Treasure* getTreasure(const std::string& pieceID) const;
    /// The id of the treasure table's set that the piece belongs to, or an empty text.
    static std::string getTreasureListId(const std::string& pieceID);
    /// Whether every other piece of this piece's set is owned.
    bool isListComplete(const std::string& pieceID) const;
    /// How many robbing tries may still be bought today; 0 or less for none.
    int canBuyRobTime() const;
    OtherRole* getOtherRole(const std::string& rid) const;

    /// Takes over a set as the server now sees it, adding it when it is new.
    void updateTreasure(const Json::Value& json);
    void initTreasureOrder();

    void sendFindTreasure(const std::string& pieceID);
    /// The command of sendFindTreasure, by which its failure is known.
    static constexpr char kFindCommand[] = "findTreasure";
    /// The sea battle record comes with GBE_TREASURE_ROBBED.
    /// `ended` hears that the request is over, whether or not it went through.
    void sendRobTreasure(const std::string& pieceID, const std::string& holderID,
                         engine::Callback<> ended = nullptr);
    void sendSetTrap(const std::string& pieceID);
    /// Fetches the plunder reports, which come with GBE_FIGHT_REPORTS.
    void requestList();
    /// Fetches another player's details, which come with GBE_ACTOR_INFO.
    void requestActorInfo(const std::string& rid, engine::Callback<> ended = nullptr);

    std::vector<std::unique_ptr<OtherRole>> m_otherRoles;  ///< The holders found by the last search.
    bool m_foundNobody = false;  ///< Whether the last search that answered found no holder.
    std::vector<std::unique_ptr<Treasure>> m_treasures;  ///< In display order.
    int m_trapMax = 0;                                   ///< The most traps that a piece can carry.
    int m_trapMoney = 0;
    Json::Value m_robList;

private:
    void sortTreasures();

    void onSeverRobCB(const Json::Value& pushed);
    void onSeverTreasureCB(const Json::Value& pushed);
    void updateTreasureCB(const Json::Value& pushed);

    void sendFindTreasureCB(const Json::Value& reply);
    void sendRobTreasureCB(const Json::Value& reply);
    void sendSetTrapCB(const Json::Value& reply);
    void onRequestList(const Json::Value& reply);
    void onRequestActorInfo(const Json::Value& reply);
};
