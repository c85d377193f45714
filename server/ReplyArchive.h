// Each account's latest replies, so that a request repeated after a lost reply is answered but not applied
// again.
#pragma once

#include <json/value.h>

#include <cstdint>
#include <optional>
#include <string_view>

namespace server {

class Database;

class ReplyArchive {
public:
    explicit ReplyArchive(Database& database) : m_database(database) {}

    std::optional<Json::Value> find(std::int64_t account, std::string_view url);
    void store(std::int64_t account, std::string_view url, const std::string& replyText);

    /// For when the client counts its requests anew, and so may send an old URL as a new request.
    void clear(std::int64_t account);

private:
    Database& m_database;
};

}  // namespace server
