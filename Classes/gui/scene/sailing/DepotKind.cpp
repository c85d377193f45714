/*
 * Holds the two refills as data: each constant names the pictures, messages and record keys of one
 * of them, so that the same row and form code serves both.
 */
#include "Classes/gui/scene/sailing/DepotKind.h"

#include "tarsex/serializers/JsonAccess.h"

const DepotKind DepotKind::kPower{
    .type = SUPPLY_POWER,
    .label = "main_tilizhi.png",
    .icon = "all_tili.png",
    .barMiddle = "all_lantiaolashen.png",
    .barEnd = "all_lantiaoyuanjiao.png",
    .barIndent = 135,
    .amountKey = "powerA",
    .mostKey = "powerMaxA",
    .priceKey = "supCostP",
    .purchasesKey = "powerSupTimes",
    .allowanceKey = "power",
    .questionMessage = "main01",
    .fullMessage = "main03",
    .boughtMessage = "main05",
};

const DepotKind DepotKind::kEnergy{
    .type = SUPPLY_ENERGY,
    .label = "main_nengliangzhi.png",
    .icon = "all_nengliang.png",
    .barMiddle = "all_lvtiaolashen.png",
    .barEnd = "all_lvtiaoyuanjiao.png",
    .barIndent = 140,
    .amountKey = "energyA",
    .mostKey = "energyMaxA",
    .priceKey = "supCostE",
    .purchasesKey = "energySupTimes",
    .allowanceKey = "Energy",
    .questionMessage = "main02",
    .fullMessage = "main04",
    .boughtMessage = "main06",
};

// The allowance comes from the VIP data and the purchases made from the player's record: an
// allowance of 5 with 2 bought leaves 3.
int DepotKind::remaining() const {
    return json::asInt(thePlayer().vipPower(), allowanceKey) - thePlayer().queryInt(purchasesKey);
}
