// The arithmetic of the tokens by which a server tells that a request was built by the game.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace Json {
class Value;
}

namespace protocol {

/// The parameter by which the game shows its own server, which runs inside it, that a request comes from
/// the game. A server elsewhere is sent none.
inline constexpr char kServerKeyParam[] = "serverKey";

/// The four numbers that client and server must agree on. Both read them from "datas/net.json".
struct TokenKeys {
    std::uint32_t gameModulus = 1;
    std::uint32_t sessionDivisor = 1;
    std::uint32_t loginShift = 0;
    std::uint32_t loginMask = 0;

    /// Reads the member "token" of the network settings; nothing when a number is missing or unusable.
    static std::optional<TokenKeys> fromSettings(const Json::Value& settings);
};

/// The sum of the bytes of `text`, each taken as unsigned.
std::uint32_t byteSum(std::string_view text);

/// The token of a game request. `session` is absent until the client has entered a game server.
std::int32_t gameToken(const TokenKeys& keys, std::string_view command, std::int32_t counter,
                       std::optional<std::int32_t> session);

/// The token of a login request, over its whole URL as sent.
std::int32_t loginToken(const TokenKeys& keys, std::string_view url);

}  // namespace protocol
