/*
 * Computes the numeric tokens of game requests and login URLs from keys held in the settings. Keys
 * that pass `fromSettings` can be divided by and shifted with, which the token functions rely on
 * without a test. The arithmetic is unsigned, so overflow wraps at 32 bits.
 */
#include "protocol/Token.h"

#include <json/value.h>

namespace protocol {

std::optional<TokenKeys> TokenKeys::fromSettings(const Json::Value& settings) {
    if (!settings.isObject() || !settings["token"].isObject()) return std::nullopt;

    bool complete = true;
    // Once one member fails, `complete` stays false and the rest read as 0.
    const auto read = [&](const char* name) -> std::uint32_t {
        const Json::Value& number = settings["token"][name];
        complete = complete && number.isUInt();
        return complete ? number.asUInt() : 0;
    };
    const TokenKeys keys{read("gameModulus"), read("sessionDivisor"), read("loginShift"), read("loginMask")};
    if (!complete || keys.gameModulus == 0 || keys.sessionDivisor == 0 || keys.loginShift > 31)
        return std::nullopt;
    return keys;
}

std::uint32_t byteSum(std::string_view text) {
    std::uint32_t sum = 0;
    for (const char byte : text) sum += static_cast<unsigned char>(byte);
    return sum;
}

std::int32_t gameToken(const TokenKeys& keys, std::string_view command, std::int32_t counter,
                       std::optional<std::int32_t> session) {
    const auto count = static_cast<std::uint32_t>(counter);
    std::uint32_t mixed = byteSum(command) * count;
    // With sum 195, counter 2, session 1000, divisor 10 and modulus 100: 390 ^ (100 * 2) = 334,
    // and the token is 34.
    if (session) mixed ^= static_cast<std::uint32_t>(*session) / keys.sessionDivisor * count;
    return static_cast<std::int32_t>(mixed % keys.gameModulus);
}

std::int32_t loginToken(const TokenKeys& keys, std::string_view url) {
    return static_cast<std::int32_t>((byteSum(url) << keys.loginShift) ^ keys.loginMask);
}

}  // namespace protocol
