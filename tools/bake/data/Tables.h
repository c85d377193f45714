// Merges what the features contribute to each data table, the text and message tables among them.
#pragma once

#include <json/value.h>

#include <map>
#include <string>

#include "tools/bake/base/OutputFolder.h"
#include "tools/bake/base/Source.h"

namespace bake {

class Tables {
public:
    explicit Tables(Problems& problems) : m_problems(problems) {}

    /// A JSON document, for the table that has the file's name.
    void readJson(const SourceFile& file);
    /// Rows of cells between bars, for the table that has the file's name.
    void readRows(const SourceFile& file);
    /// Lines of `key = text`.
    void readTexts(const SourceFile& file, const std::string& table);

    /// Objects merge member by member and a table that is an array grows; any other overlap throws.
    void merge(const std::string& table, const Json::Value& part, const std::string& origin);

    void plan(OutputFolder& output) const;

private:
    void mergeMembers(Json::Value& into, const Json::Value& part, const std::string& path,
                      const std::string& origin);

    Problems& m_problems;
    std::map<std::string, Json::Value> m_tables;
    std::map<std::string, std::string> m_origins;  ///< Where each "table/key/field" was first defined.
};

}  // namespace bake
