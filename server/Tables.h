// The game's data tables, the same files that the client reads, each parsed on first use.
#pragma once

#include <json/value.h>

#include <filesystem>
#include <map>
#include <string>

namespace server {

class Tables {
public:
    /// `folder` holds the tables: "datas/json".
    explicit Tables(std::filesystem::path folder) : m_folder(std::move(folder)) {}

    /// A whole table by its file name without ".json", such as "item_config".
    const Json::Value& table(const std::string& name) const;

    /// One record of a table. A key that the table lacks refuses the command, so it may come from a request.
    const Json::Value& record(const std::string& name, const std::string& key) const;
    const Json::Value& record(const std::string& name, int key) const {
        return record(name, std::to_string(key));
    }

private:
    std::filesystem::path m_folder;
    mutable std::map<std::string, Json::Value> m_loaded;
};

}  // namespace server
