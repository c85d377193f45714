#include "Classes/login/PasswordSeal.h"

#include <sodium.h>

#include <optional>
#include <vector>

#include "engine/io/Files.h"

namespace {

constexpr std::size_t kNonceBytes = crypto_secretbox_NONCEBYTES;
constexpr std::size_t kOverhead = kNonceBytes + crypto_secretbox_MACBYTES;

unsigned char* bytesOf(std::string& text) {
    return reinterpret_cast<unsigned char*>(text.data());
}
const unsigned char* bytesOf(const std::string& text) {
    return reinterpret_cast<const unsigned char*>(text.data());
}

std::string keyFile() {
    return engine::files::writablePath() + "password.key";
}

std::optional<std::string> readKey() {
    const auto key = engine::files::read(keyFile());
    return key && key->size() == crypto_secretbox_KEYBYTES ? key : std::nullopt;
}

std::optional<std::string> readOrCreateKey() {
    if (auto key = readKey()) return key;
    std::string key(crypto_secretbox_KEYBYTES, '\0');
    crypto_secretbox_keygen(bytesOf(key));
    if (!engine::files::writeAtomically(keyFile(), key)) return std::nullopt;
    return key;
}

}  // namespace

std::string sealPassword(const std::string& password) {
    if (password.empty() || sodium_init() < 0) return "";
    const auto key = readOrCreateKey();
    if (!key) return "";

    std::vector<unsigned char> box(kOverhead + password.size());
    randombytes_buf(box.data(), kNonceBytes);
    crypto_secretbox_easy(&box[kNonceBytes], bytesOf(password), password.size(), box.data(), bytesOf(*key));

    std::string hex(box.size() * 2, '\0');
    sodium_bin2hex(hex.data(), hex.size() + 1, box.data(), box.size());
    return hex;
}

std::string unsealPassword(const std::string& sealed) {
    std::vector<unsigned char> box(sealed.size() / 2);
    if (box.size() <= kOverhead || sodium_init() < 0) return "";
    const auto key = readKey();
    if (!key || sodium_hex2bin(box.data(), box.size(), sealed.data(), sealed.size(), nullptr, nullptr,
                               nullptr) != 0) {
        return "";
    }

    std::string password(box.size() - kOverhead, '\0');
    const int failed = crypto_secretbox_open_easy(bytesOf(password), &box[kNonceBytes],
                                                  box.size() - kNonceBytes, box.data(), bytesOf(*key));
    return failed ? "" : password;
}
