// Tells the player's own records from the copies held while a friend's home is visited.
#pragma once

/// A friend's copy is a snapshot: it runs no timers and takes none of the player's pushed events.
enum class Owner { Player, Friend };
