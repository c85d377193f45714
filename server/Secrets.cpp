/*
 * Wraps libsodium for password hashes, digests, comparison of secrets and random ids. Each public
 * function starts the library first, so callers need no set-up and no order of calls.
 */
#include "server/Secrets.h"

#include <sodium.h>

#include <array>
#include <limits>
#include <span>
#include <stdexcept>

namespace server::secrets {
namespace {

void startSodium() {
    // A repeated call returns 1, not an error, so just a negative result counts as failure.
    if (sodium_init() < 0) throw std::runtime_error("libsodium cannot start");
}

std::string toHex(std::span<const unsigned char> bytes) {
    std::string hex(bytes.size() * 2, '\0');
    // The extra byte is for the NUL that libsodium writes; it lands on the string's own
    // terminator.
    sodium_bin2hex(hex.data(), hex.size() + 1, bytes.data(), bytes.size());
    return hex;
}

}  // namespace

std::string hashPassword(const std::string& password) {
    startSodium();
    std::array<char, crypto_pwhash_STRBYTES> hash{};
    // The text written here contains the salt and the cost limits, so `passwordMatches` needs
    // nothing else to verify it.
    if (crypto_pwhash_str(hash.data(), password.data(), password.size(), crypto_pwhash_OPSLIMIT_INTERACTIVE,
                          crypto_pwhash_MEMLIMIT_INTERACTIVE) != 0) {
        throw std::runtime_error("no memory to hash a password");
    }
    return hash.data();
}

bool passwordMatches(const std::string& hash, const std::string& password) {
    startSodium();
    return crypto_pwhash_str_verify(hash.c_str(), password.data(), password.size()) == 0;
}

std::string digest(std::string_view text) {
    startSodium();
    std::array<unsigned char, crypto_generichash_BYTES> hash{};
    crypto_generichash(hash.data(), hash.size(), reinterpret_cast<const unsigned char*>(text.data()),
                       text.size(), nullptr, 0);
    return toHex(hash);
}

bool sameSecret(std::string_view given, std::string_view kept) {
    startSodium();
    // The sizes come first because `sodium_memcmp` reads the same number of bytes from both sides.
    // A difference in length therefore does show in the time.
    return given.size() == kept.size() && sodium_memcmp(given.data(), kept.data(), kept.size()) == 0;
}

std::string randomId() {
    startSodium();
    std::array<unsigned char, 16> bytes{};
    randombytes_buf(bytes.data(), bytes.size());
    return toHex(bytes);
}

std::int32_t randomSession() {
    startSodium();
    // The bound is exclusive: the draw is 0 to 2147483646, so adding 1 gives 1 to 2147483647
    // without overflow.
    return static_cast<std::int32_t>(1 + randombytes_uniform(std::numeric_limits<std::int32_t>::max()));
}

}  // namespace server::secrets
