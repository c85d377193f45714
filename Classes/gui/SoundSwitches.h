// The player's two sound switches, which the harbour and the settings both show.
#pragma once

/// Remembers the choice at once, and plays the theme from its start or pauses it.
void switchMusic(bool on);
/// Remembers the choice at once and applies it to the effects.
void switchEffects(bool on);
