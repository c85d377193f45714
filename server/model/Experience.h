// A level and the experience towards the next, as the player, teammates and ships have them.
#pragma once

#include "server/Tables.h"
#include "server/model/Document.h"

namespace server {

class Experience {
public:
    /// The table that tells how much experience each level takes.
    struct Curve {
        const char* table;
        const char* column;
    };
    static constexpr Curve kPeople{"adv_upgrade_exp", "exp"};
    static constexpr Curve kShips{"ship_level_up", "shipExp"};

    /// A view of "level" and "exp" of `owner`.
    Experience(const Tables& tables, Curve curve, Json::Value& owner)
        : m_tables(tables), m_curve(curve), m_level(owner["level"]), m_exp(owner["exp"]) {}

    /// At `levelCap` or the curve's last level the bar stops one point short of full.
    /// Returns "level", "exp", "maxExp", "lastLevel" and "earnExp".
    Json::Value gain(int amount, int levelCap);

    /// The members of `gain`, for no gain.
    Json::Value toJson() const;

private:
    int needed() const;

    const Tables& m_tables;
    Curve m_curve;
    Field<int> m_level;
    Field<int> m_exp;
};

}  // namespace server
