// What the depot's two refills differ in.
#pragma once

#include "Classes/entity/Player.h"

struct DepotKind {
    /// The purchases that the player's VIP level still allows today.
    int remaining() const;
    int price() const { return thePlayer().queryInt(priceKey); }
    int amount() const { return thePlayer().queryInt(amountKey); }
    int most() const { return thePlayer().queryInt(mostKey); }

    static const DepotKind kPower;
    static const DepotKind kEnergy;

    SupplyType type;
    const char* label;
    const char* icon;
    const char* barMiddle;
    const char* barEnd;
    float barIndent;

    // Members of the player's record, and the column of the VIP table.
    const char* amountKey;
    const char* mostKey;
    const char* priceKey;
    const char* purchasesKey;
    const char* allowanceKey;

    const char* questionMessage;
    const char* fullMessage;
    const char* boughtMessage;
};
