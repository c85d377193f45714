// What the harbour on screen shows: the visited friend's team, dock and treasure list during a visit, the
// player's own otherwise. Only the views of a friend's harbour read these: its shipyard and the cards there,
// the heroes list and the hero card, and the show room with its pieces. Everything that sends a request or
// changes a record goes through the player's own (Player::currentTeam and the rest), also during a visit.
#pragma once

class Dock;
class Team;
class TreasureList;

Team& shownTeam();
Dock& shownDock();
TreasureList& shownTreasureList();
