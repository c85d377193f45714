// The battles that begin at sea and may end on deck. Each puts both records into the reply, with "oName",
// "oLevel" and "retState", and returns whether the command's role has won in the end.
#pragma once

#include <string>

#include "server/battle/SeaBattle.h"

namespace server {

/// The arena, a robbing or a sea boss: the ships decide who has the advantage, and the crews who wins.
/// `trapPercent` of the role's ship's hit points are lost before the first shot.
bool fightRole(Command& command, Role& rival, int trapPercent = 0, ShipBoost boost = {});

/// Reads what `fightRole` reads of the rival, the command's role of `theirs`, without fighting: its ship in
/// use, with its officer, and each fighter's stunt. Throws as the fight would on a record that cannot be
/// read.
void readAsRival(Command& theirs);

/// Raiders in a ship of sail_monster, who only board once they have won at sea. With a `level` they are of
/// that level instead of their ship's; `showsOwnLevel` as for seaMonster.
bool fightRaiders(Command& command, const std::string& shipResId, int level = 0, ShipBoost boost = {},
                  bool showsOwnLevel = false);

}  // namespace server
