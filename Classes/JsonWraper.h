// A record that keeps its own copy of the JSON object that the server sent, and reads it by key.
#pragma once

#include <json/value.h>

#include <string>
#include <utility>

/// The JSON half of a record, which is the same whatever the record derives from.
///
/// No query fails: a missing member or one of the wrong type is reported through the log's assertion and
/// reads as 0, false or the empty text, except while a reply is handled, when it refuses the reply
/// (`net::StrictReads`). A default stands in for a missing member only.
class JsonRecord {
public:
    int queryInt(const std::string& key) const;
    int queryInt(const std::string& key, int def) const;
    float queryFloat(const std::string& key) const;
    bool queryBool(const std::string& key) const;
    bool queryBool(const std::string& key, bool def) const;
    /// Numbers read as their decimal text.
    std::string queryStr(const std::string& key) const;
    std::string queryStr(const std::string& key, const std::string& def) const;

    /// Takes over every member of `obj`; a nested object is replaced as a whole.
    void mergeValue(const Json::Value& obj);
    /// Takes over only the members of `obj` that the record already holds with a value.
    void updateValue(const Json::Value& obj);

    Json::Value m_json;

protected:
    explicit JsonRecord(Json::Value json) : m_json(std::move(json)) {}
    ~JsonRecord() = default;
};

/// `Base` is `Entity` or `BaseObject`.
template <class Base>
class JsonWraper : public Base, public JsonRecord {
public:
    explicit JsonWraper(Json::Value json = Json::Value()) : JsonRecord(std::move(json)) {}
};
