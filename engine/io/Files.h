// Finds, reads and writes files: resources under one root, everything written under one profile folder.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace engine::files {

// The folder that holds "datas/". Until it is set, the folder above the running program's.
std::string resourceRoot();
void setResourceRoot(std::string_view folder);

// The folder that holds all that the game writes. Until it is set, "keltra" in the XDG data home.
std::string profileFolder();
void setProfileFolder(std::string_view folder);

// The profile folder with a closing slash, created if need be.
std::string writablePath();

// Where a path lies on this machine: a relative one under the resource root, one under the device's
// "/sdcard" in the profile folder, any other as it stands. Every function here resolves its path so.
std::string fullPath(std::string_view path);

// The path of `name` in the folder that holds the file `neighbour`.
std::string pathBeside(std::string_view name, std::string_view neighbour);

// Whether a regular file lies at the path.
bool exists(std::string_view path);

// The file's bytes, or nothing when it cannot be read. Reporting that is left to the caller.
std::optional<std::string> read(std::string_view path);

// Creates a folder with its parents; true when it exists afterwards.
bool createFolder(std::string_view path);

// Replaces the file so that a crash leaves either the old or the new contents, creating its folder if
// need be. Only the user may read the result. Logs an error and returns false on failure.
bool writeAtomically(std::string_view path, std::string_view bytes);

}  // namespace engine::files
