// The teammate of the ready role who shows how far strengthening goes.
#pragma once

#include "Classes/entity/EquipItem.h"
#include "Classes/entity/Team.h"
#include "Classes/gui/Screen.h"

/// The seated teammate whose coat is as strong as the captain's level allows, or null.
inline Teammate* smith() {
    for (Teammate* teammate : thePlayer().currentTeam().teammates()) {
        if (const EquipItem* coat = teammate->m_armorBody.get();
            coat && coat->queryInt("upLevel") == thePlayer().level())
            return teammate;
    }
    return nullptr;
}
