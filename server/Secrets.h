// Hashes and unguessable values for accounts and sessions. None of them depends on the server's seed.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace server::secrets {

/// A salted and deliberately slow hash.
std::string hashPassword(const std::string& password);
bool passwordMatches(const std::string& hash, const std::string& password);

/// A fast hash in hexadecimal, for texts that are too random to be guessed.
std::string digest(std::string_view text);

/// Whether two secrets are the same, in a time that tells nothing of where they differ.
bool sameSecret(std::string_view given, std::string_view kept);

/// 128 random bits in hexadecimal.
std::string randomId();

/// A random positive number, as the protocol has them for sessions.
std::int32_t randomSession();

}  // namespace server::secrets
