// What carries a request to its server. The game uses HTTP; tests put canned replies or faults in its place.
#pragma once

#include <functional>
#include <optional>
#include <stop_token>
#include <string>
#include <string_view>

namespace net {

/// The text of what went wrong; nothing for a transfer that succeeded.
using TransferError = std::optional<std::string>;

class Transport {
public:
    /// Takes the next bytes of the body; returning false fails the transfer.
    using Sink = std::function<bool(std::string_view bytes)>;

    virtual ~Transport() = default;

    /// Blocks until the whole body has gone to `sink`, the transfer fails, or a stop is requested.
    virtual TransferError get(const std::string& url, const Sink& sink, const std::stop_token& stop) = 0;
};

}  // namespace net
