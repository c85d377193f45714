// Where the log file goes.
#pragma once

#include <string>

inline constexpr const char* DEBUG_LOG_FILE = "/sdcard/keltra/log.log";

/// Where DEBUG_LOG_FILE lies on this machine, after making its folders; when they cannot be made, a file of
/// the same name in the writable folder.
std::string getDebugLogPath();
