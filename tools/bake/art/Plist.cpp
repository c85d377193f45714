/*
 * Prints a JSON tree as an XML property list, with element calling itself for the items of arrays
 * and the members of objects.
 */
#include "tools/bake/art/Plist.h"

#include "tools/bake/base/Strings.h"

namespace bake {
namespace {

std::string element(const Json::Value& value) {
    switch (value.type()) {
        case Json::stringValue: return "<string>" + escapeXml(value.asString()) + "</string>";
        case Json::booleanValue: return value.asBool() ? "<true/>" : "<false/>";
        // The stored type picks the tag, not the value: an int 1 becomes an integer, a double 1 a
        // real.
        case Json::intValue: return "<integer>" + value.asString() + "</integer>";
        case Json::realValue: return "<real>" + fromNumber(value.asDouble()) + "</real>";
        default: break;
    }
    std::string members;
    if (value.isArray()) {
        for (const Json::Value& item : value) members += element(item) + "\n";
        return "<array>\n" + members + "</array>";
    }
    // The names come sorted, so the order in which a caller set them does not change the text.
    for (const std::string& key : value.getMemberNames())
        members += "<key>" + escapeXml(key) + "</key>" + element(value[key]) + "\n";
    return "<dict>\n" + members + "</dict>";
}

}  // namespace

std::string writePlist(const Json::Value& root) {
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\">\n" + element(root) +
           "\n</plist>\n";
}

}  // namespace bake
