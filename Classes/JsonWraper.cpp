/*
 * Reads typed values out of a record's JSON object and merges later objects into it. Each query
 * goes through checked, which passes on a member of an acceptable type and otherwise reports it,
 * then either throws or yields null for the conversion to turn into an empty value. The forms with
 * a default look for the member first and then use the plain query.
 */
#include "Classes/JsonWraper.h"

#include "Classes/network/Reply.h"
#include "tarsex/serializers/JsonAccess.h"
#include "tarsex/tarsex_utils/Log.h"
#include "tarsex/tarsex_utils/VekString.h"

namespace {

/// The member if its type is acceptable; otherwise null, after a report, or while a reply is handled the
/// refusal of that reply.
const Json::Value& checked(const Json::Value& record, const std::string& key,
                           bool (*acceptable)(const Json::Value&)) {
    const Json::Value& value = json::at(record, key);
    if (acceptable(value)) return value;
    if (value.isNull()) {
        Log::assertError("key '%s' is not exist!", key);
    } else {
        Log::assertError("error value type of key '%s'!", key);
    }
    // Throwing stops the handling of the reply at the first bad member, instead of carrying on
    // with a made-up 0 or empty text.
    if (net::StrictReads::inForce()) throw net::BadReply("a record has no usable '" + key + "'");
    // The result is a reference, so it must be a null value that outlives this call.
    return Json::Value::nullSingleton();
}

bool isNumber(const Json::Value& value) {
    return value.isNumeric();
}

bool isNumberOrBool(const Json::Value& value) {
    return value.isNumeric() || value.isBool();
}

bool isNumberOrText(const Json::Value& value) {
    return value.isNumeric() || value.isString();
}

}  // namespace

int JsonRecord::queryInt(const std::string& key) const {
    return json::asInt(checked(m_json, key, isNumber));
}

int JsonRecord::queryInt(const std::string& key, int def) const {
    // A member that is present with the wrong type still goes to the plain query, so it is
    // reported and does not read as def.
    return json::has(m_json, key) ? queryInt(key) : def;
}

float JsonRecord::queryFloat(const std::string& key) const {
    return json::asFloat(checked(m_json, key, isNumber));
}

bool JsonRecord::queryBool(const std::string& key) const {
    return json::asBool(checked(m_json, key, isNumberOrBool));
}

bool JsonRecord::queryBool(const std::string& key, bool def) const {
    return json::has(m_json, key) ? queryBool(key) : def;
}

std::string JsonRecord::queryStr(const std::string& key) const {
    const Json::Value& value = checked(m_json, key, isNumberOrText);
    // Only real numbers take this path; integers and texts are converted by asString.
    if (value.type() == Json::realValue) return vek::VekString::double2String(value.asDouble());
    return json::asString(value);
}

std::string JsonRecord::queryStr(const std::string& key, const std::string& def) const {
    return json::has(m_json, key) ? queryStr(key) : def;
}

void JsonRecord::mergeValue(const Json::Value& obj) {
    if (!obj.isObject()) return;
    // With {a:1, b:2} in the record, merging {b:3, c:4} gives {a:1, b:3, c:4}; updateValue would
    // give {a:1, b:3}.
    for (const std::string& name : obj.getMemberNames()) json::edit(m_json, name) = obj[name];
}

void JsonRecord::updateValue(const Json::Value& obj) {
    if (!obj.isObject()) return;
    for (const std::string& name : obj.getMemberNames()) {
        if (json::has(m_json, name)) m_json[name] = obj[name];
    }
}
