// The side of a task that the worker thread sees. HttpTaskReply.cpp has the main thread's.
#include "Classes/network/HttpTask.h"

#include <fstream>

#include "protocol/BlockCodec.h"

namespace net {

HttpTask::HttpTask(std::string url, ReplyCallback callback, void* userData)
    : m_url(std::move(url)), m_callback(std::move(callback)), m_userData(userData) {}

bool HttpTask::perform(Transport& transport, const std::stop_token& stop) {
    m_body.clear();
    const TransferError error = operate(transport, stop);
    if (error) m_body = *error;
    return !error;
}

ReplyCallback HttpTask::abort() {
    m_aborted = true;
    // The worker may be the one to delete this task, and must not release what the callback holds.
    return std::exchange(m_callback, nullptr);
}

TransferError TRequestData::operate(Transport& transport, const std::stop_token& stop) {
    m_cutOff = false;
    const auto append = [this](std::string_view bytes) {
        m_cutOff = bytes.size() > protocol::kMaxReplyBlockSize - m_body.size();
        if (!m_cutOff) m_body += bytes;
        return !m_cutOff;
    };
    TransferError error = transport.get(url(), append, stop);
    if (!m_cutOff) return error;
    m_body.clear();
    m_body.shrink_to_fit();
    return std::nullopt;
}

TransferError TDownloadFile::operate(Transport& transport, const std::stop_token& stop) {
    std::ofstream file(m_path, std::ios::binary);
    const auto writeFile = [&file](std::string_view bytes) { return (file << bytes).good(); };
    if (file) {
        if (TransferError error = transport.get(url(), writeFile, stop)) return error;
        if (file.flush()) return std::nullopt;
    }
    return "cannot write the file '" + m_path + "'";
}

}  // namespace net
