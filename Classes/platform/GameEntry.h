// Everything that a host asks of the game. The JNI bridge forwards to these; other hosts call them directly.
#pragma once

#include <string>

/// All on the thread that runs the frames, except the three settings.
namespace game {

/// Posted through the engine's notification centre after the graphics context has been recreated.
inline constexpr const char* kComeToForegroundNotification = "event_come_to_foreground";

/// A drawing surface exists. The first call launches the game at that size; a later one means that the
/// graphics context was recreated, and only restores what lived in it.
void onSurfaceCreated(int width, int height);

/// Telling the game the state that it is already in does nothing.
void enterBackground();
void enterForeground();

/// The complete teardown: the application object, every singleton and all that the engine holds for the game.
/// Afterwards the game can be launched again in the same process. Also safe when it never was.
void shutdown();

/// The distribution platform's settings.
std::string merchantID();
std::string appID();
/// From the environment variable KELTRA_APP_KEY. It is a secret: never log or show it.
std::string appKey();

/// Delivers the result of the platform's login dialog.
void loginCallback(const std::string& account, const std::string& displayName, const std::string& token);
void setIMEI(const std::string& imei);

}  // namespace game
