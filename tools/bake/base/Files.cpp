/*
 * Reads and writes whole files and hashes bytes into hexadecimal names.
 */
#include "tools/bake/base/Files.h"

#include <sodium.h>
#include <unistd.h>

#include <array>
#include <fstream>
#include <sstream>

namespace bake {

std::string readFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::runtime_error("cannot read " + path.string());
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return std::move(bytes).str();
}

void writeFile(const fs::path& path, std::string_view bytes) {
    if (path.has_parent_path()) fs::create_directories(path.parent_path());
    // The draft lies beside the target so that the rename stays within one file system, and the
    // thread's number keeps parallel writers of one path apart.
    const fs::path draft = path.string() + ".draft" + std::to_string(gettid());
    std::ofstream out(draft, std::ios::binary);
    out << bytes;
    // Closing flushes the last bytes, so the check must follow it to notice a full disk.
    out.close();
    if (!out) throw std::runtime_error("cannot write " + path.string());
    fs::rename(draft, path);
}

std::string digest(std::string_view bytes) {
    std::array<unsigned char, crypto_generichash_BYTES_MIN> hash{};
    crypto_generichash(hash.data(), hash.size(), reinterpret_cast<const unsigned char*>(bytes.data()),
                       bytes.size(), nullptr, 0);
    // Two digits for each byte and one place for the closing zero.
    std::array<char, hash.size() * 2 + 1> hex{};
    return sodium_bin2hex(hex.data(), hex.size(), hash.data(), hash.size());
}

}  // namespace bake
