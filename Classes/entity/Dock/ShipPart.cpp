/*
 * Chooses the picture of an empty position: fixed names for four occupations and four equipment
 * types, and the cabin table's "iconPath" for other types.
 */
#include "Classes/entity/Dock/ShipPart.h"

#include "Classes/ItemType.h"
#include "Classes/entity/Adventurer.h"
#include "Classes/res_mgr/ConfigDataCenter.h"
#include "tarsex/serializers/JsonAccess.h"

std::string ShipPart::getDefauleIconByType(int type) {
    // A cabin's kind is the sub-occupation of the sailor that it takes.
    switch (type) {
        // Occupations and item types share this switch, so their values must differ; a common
        // value would be a duplicate case and wouldn't compile.
        case SUB_OCC_HELMSMAN: return "ship_paoshou.png";
        case SUB_OCC_CRAFTSMAN: return "ship_gongjiang.png";
        case SUB_OCC_OFFICER: return "ship_jianzhang.png";
        case SUB_OCC_PRIEST: return "ship_chuanjiao.png";
        case ITEM_TYPE_SAIL: return "ship_chuanfan.png";
        case ITEM_TYPE_ARMOR_PLATE: return "ship_zhuangjia.png";
        case ITEM_TYPE_CANNON: return "ship_huopao.png";
        case ITEM_TYPE_FIGUREHEAD: return "ship_shouxiang.png";
        default: return json::asString(ConfigDataCenter::instance()->shipCabin(), type, "iconPath");
    }
}
