// The "type" of an item in the data tables and in the server's replies.
#pragma once

/// GlobalData groups these into kinds.
enum ITEM_TYPE : int {
    ITEM_TYPE_SHIP_AVATAR = 0,
    ITEM_TYPE_WEAPON = 1,
    ITEM_TYPE_HEAD_ARMOR = 2,
    ITEM_TYPE_BODY_ARMOR = 3,
    ITEM_TYPE_FOOT_ARMOR = 4,
    ITEM_TYPE_GOODS_5 = 5,
    ITEM_TYPE_GOODS_6 = 6,
    ITEM_TYPE_STUNT_REEL = 7,
    ITEM_TYPE_FORGE_REEL = 8,
    ITEM_TYPE_SAIL = 9,
    ITEM_TYPE_ARMOR_PLATE = 10,
    ITEM_TYPE_CANNON = 11,
    ITEM_TYPE_FIGUREHEAD = 12,
    ITEM_TYPE_GOODS_13 = 13,
    ITEM_TYPE_STUNT_REEL_2 = 14,
    ITEM_TYPE_GOODS_15 = 15,
    ITEM_TYPE_PROP = 16,
    ITEM_TYPE_COMPOSE_REEL = 17,
    ITEM_TYPE_GIFT_BAG = 18,
    ITEM_TYPE_SOUL = 19,
    ITEM_TYPE_SHIP_EQUIP_5 = 20,
};
