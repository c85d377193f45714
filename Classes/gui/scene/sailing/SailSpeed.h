// The voyage's unit of time in seconds, which is remembered on the device.
#pragma once

namespace sail_speed {

inline constexpr char kKey[] = "sail_speed";
inline constexpr float kNormal = 0.8f;
inline constexpr float kQuick = 0.4f;

}  // namespace sail_speed
