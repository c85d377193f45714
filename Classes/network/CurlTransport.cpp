#include "Classes/network/CurlTransport.h"

#include <curl/curl.h>

#include <array>
#include <memory>

namespace net {
namespace {

std::size_t writeToSink(char* bytes, std::size_t size, std::size_t count, void* sink) {
    return (*static_cast<const Transport::Sink*>(sink))({bytes, size * count}) ? size * count : 0;
}

int abortOnStop(void* stop, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    return static_cast<const std::stop_token*>(stop)->stop_requested();
}

CURLcode checkStatus(CURL* handle) {
    long status = 0;
    const bool known = curl_easy_getinfo(handle, CURLINFO_RESPONSE_CODE, &status) == CURLE_OK;
    return known && status >= 200 && status <= 299 ? CURLE_OK : CURLE_HTTP_RETURNED_ERROR;
}

}  // namespace

CurlTransport::CurlTransport(std::chrono::milliseconds timeout) : m_timeoutMs(timeout.count()) {
    curl_global_init(CURL_GLOBAL_ALL);
}

CurlTransport::~CurlTransport() {
    curl_global_cleanup();
}

TransferError CurlTransport::get(const std::string& url, const Sink& sink, const std::stop_token& stop) {
    std::array<char, CURL_ERROR_SIZE> errorText{};
    const std::unique_ptr<CURL, void (*)(CURL*)> handle(curl_easy_init(), curl_easy_cleanup);
    CURLcode result = handle ? CURLE_OK : CURLE_FAILED_INIT;
    const auto set = [&](CURLoption option, auto value) {
        if (result == CURLE_OK) result = curl_easy_setopt(handle.get(), option, value);
    };

    set(CURLOPT_ERRORBUFFER, errorText.data());
    set(CURLOPT_URL, url.c_str());
    set(CURLOPT_WRITEFUNCTION, writeToSink);
    set(CURLOPT_WRITEDATA, &sink);
    set(CURLOPT_TIMEOUT_MS, m_timeoutMs);
    set(CURLOPT_CONNECTTIMEOUT_MS, m_timeoutMs);
    set(CURLOPT_NOSIGNAL, 1L);
    set(CURLOPT_XFERINFOFUNCTION, abortOnStop);
    set(CURLOPT_XFERINFODATA, &stop);
    set(CURLOPT_NOPROGRESS, 0L);
    // A proxy named in the environment could not reach the local server, and should not see its passwords.
    if (url.starts_with("http://127.0.0.1:")) set(CURLOPT_PROXY, "");

    if (result == CURLE_OK) result = curl_easy_perform(handle.get());
    if (result == CURLE_OK) result = checkStatus(handle.get());
    if (result == CURLE_OK) return std::nullopt;
    return errorText.front() ? errorText.data() : curl_easy_strerror(result);
}

}  // namespace net
