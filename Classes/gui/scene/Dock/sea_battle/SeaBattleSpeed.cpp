/*
 * Fits an animation to the battle's pace: a share of 0.5 at 0.8 gives 0.4 times its length.
 */
#include "Classes/gui/scene/Dock/sea_battle/SeaBattleSpeed.h"

#include "Classes/gui/Screen.h"

engine::IntervalAction* pacedAnimation(const std::string& name, float share) {
    return act::stretch(animations().getSequence(name), share * SEABATTLESPEED);
}
