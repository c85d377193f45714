// Keeps the remembered password unreadable to anybody who lacks the profile's key file.
#pragma once

#include <string>

/// Creates the key on first use. Empty for an empty password, and when no key can be kept.
std::string sealPassword(const std::string& password);

/// Empty for whatever this profile's key did not seal.
std::string unsealPassword(const std::string& sealed);
