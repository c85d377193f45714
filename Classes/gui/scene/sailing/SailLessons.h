// The tutorial steps at which the voyage hands over to its lessons, by what has just happened.
#pragma once

namespace sail_lessons {

inline constexpr int kGridShown[] = {8, 229, 254, 260, 326};
inline constexpr int kDialogueOver[] = {9, 13, 20, 249, 258, 260, 261, 327, 331, 334};
inline constexpr int kRouteDrawn[] = {10, 16, 231, 241, 246, 255, 262, 328};
inline constexpr int kHelmTurned[] = {11, 17, 232, 242, 247, 256, 263, 329};
inline constexpr int kSailingOn[] = {15, 235, 245};
inline constexpr int kRaidersMet[] = {12, 248, 257};
inline constexpr int kTreasureGuardsMet = 330;
inline constexpr int kVoyageOver[] = {19, 251, 333};
/// The fights that their lessons mean to be won, at the step at which they are fought.
inline constexpr int kFightsToWin[] = {14, 18, 233, 244, 259, 332};

}  // namespace sail_lessons
