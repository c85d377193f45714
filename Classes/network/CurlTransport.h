// HTTP GET through libcurl.
#pragma once

#include <chrono>

#include "Classes/network/Transport.h"

namespace net {

class CurlTransport : public Transport {
public:
    /// `timeout` limits both connecting and the whole transfer. Construct it on the main thread.
    explicit CurlTransport(std::chrono::milliseconds timeout = std::chrono::seconds(15));
    CurlTransport(const CurlTransport&) = delete;
    CurlTransport& operator=(const CurlTransport&) = delete;
    ~CurlTransport() override;

    /// A status outside 200 to 299 fails the transfer.
    TransferError get(const std::string& url, const Sink& sink, const std::stop_token& stop) override;

private:
    long m_timeoutMs;
};

}  // namespace net
