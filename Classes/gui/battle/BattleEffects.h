// The small shows that land and sea battles share. Their times are multiplied by `pace`: 0.7 on land, the
// sea battle's speed at sea. Widgets come back unplaced, and actions not yet running.
#pragma once

#include <string>

#include "engine/action/Actions.h"
#include "engine/scene/ParticleSystem.h"
#include "protocol/BattleCodes.h"
#include "tarsex/tarsex_gui/common/Placement.h"

namespace gui {
class ProgressBar;
}

namespace battle {

inline constexpr char kBuffAnimations[] = "datas/picture/cartoon/buff/buff.xml";

/// "Lv.12  Name", for the top bar.
std::string captainTitle(int level, const std::string& name);
std::string playerTitle();

/// The red bar of hit points on this track, without a number.
gui::ProgressBar* makeHpBar(gui::Root* root, const std::string& track);

/// Red for a loss, green for a gain and empty for 0; still tiny, for `numberFlight` to grow.
gui::Widget* makeHpNumber(gui::Root* root, int loss);
/// Grows, moves by `offset`, swells to `peakScale` and settles, in 0.8 x `pace`. The number stays.
engine::IntervalAction* numberFlight(engine::Vec2 offset, float peakScale, float pace);

/// The word for EFFECT_BLOCK to EFFECT_UNLUCKY; empty for any other code.
std::string effectPicture(int effect);
/// Moves by `offset`, rests for `rest` x `pace`, swells, shrinks away and removes the word.
engine::IntervalAction* wordFlight(engine::Vec2 offset, float rest, float pace);

/// The figure darts aside by `offset` and back, leaving two after-images in its parent. Those also show
/// `face` at their centre, if there is one.
void runDodge(gui::Widget* figure, engine::Vec2 offset, float pace, engine::SpriteFrame* face = nullptr);

/// A jolt of the whole node. It leaves its grid behind, until `setGrid(nullptr)`.
engine::IntervalAction* shake(float seconds);

/// "buff_fanjiyou" for the right side, "buff_fanjizuo" for the left.
std::string counterAnimation(bool rightSide);

/// The running icon of a buff: an animation, or its picture pulsing by the factor `pulse`. Null when the buff
/// has none.
gui::Widget* makeBuffIcon(gui::Root* root, const std::string& buffId, float pulse);

/// A speech bubble over the speaker, which has grown after 0.2 x `pace`; `then` follows `pace` later.
void showBubble(gui::Widget* speaker, const std::string& text, const gui::Placement& placement, float pace,
                engine::IntervalAction* then);

/// An empty widget in `parent` that runs the action, which may be null, and then removes itself.
gui::Widget* playOnce(gui::Widget* parent, const gui::Placement& placement, engine::IntervalAction* action);

engine::ParticleSystem* addParticles(
    engine::Node* parent, const std::string& path, const gui::Placement& placement,
    engine::ParticleSystem::PositionType type = engine::ParticleSystem::PositionType::Free);

}  // namespace battle
