// What a fighter or a ship brings to a battle.
#pragma once

#include <json/value.h>

namespace server {

struct Attributes {
    int hp = 0;
    int str = 0;
    int def = 0;
    /// Attack and defence against skills; fighters only.
    int sStr = 0;
    int sDef = 0;
    /// In hundredths of a percent; ships only.
    int accurate = 0;
    int dodge = 0;
    int crit = 0;

    /// From the members of the same names of a table's record; absent ones are 0.
    static Attributes from(const Json::Value& record);

    Attributes& operator+=(const Attributes& other);

    /// With everything but the percentages multiplied by `factor`.
    Attributes grown(double factor) const;

    /// The one number by which the screens compare strength.
    int fightValue() const;
};

}  // namespace server
