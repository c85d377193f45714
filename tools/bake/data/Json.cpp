/*
 * Wraps JsonCpp with fixed settings for reading and writing, and turns single table cells into
 * typed values. Parse errors are thrown with the parser's own message.
 */
#include "tools/bake/data/Json.h"

#include <json/reader.h>
#include <json/writer.h>

#include <memory>

#include "tools/bake/base/Strings.h"

namespace bake {

Json::Value parseJson(const std::string& text) {
    static const Json::CharReaderBuilder kBuilder = [] {
        Json::CharReaderBuilder builder;
        builder["collectComments"] = false;
        builder["rejectDupKeys"] = true;
        // Refuses text after the end of the value.
        builder["failIfExtra"] = true;
        return builder;
    }();
    const std::unique_ptr<Json::CharReader> reader(kBuilder.newCharReader());
    Json::Value value;
    std::string errors;
    if (!reader->parse(text.data(), text.data() + text.size(), &value, &errors)) {
        throw std::runtime_error("bad JSON: " + trim(errors));
    }
    return value;
}

Json::Value cellValue(const std::string& cell) {
    // The detour through fromNumber turns spellings that JSON refuses into valid ones: ".5"
    // becomes 0.5 and "007" becomes 7.
    if (asNumber(cell)) return parseJson(fromNumber(toNumber(cell)));
    // An opening bracket or quote commits the cell to JSON, so a mistake in it throws instead of
    // passing as text. The word null stays text.
    const bool isJson = cell == "true" || cell == "false" || cell.find_first_of("[{\"") == 0;
    return isJson ? parseJson(cell) : Json::Value(unquote(cell));
}

std::string writeJson(const Json::Value& value) {
    Json::StreamWriterBuilder builder;
    builder["indentation"] = " ";
    builder["commentStyle"] = "None";
    builder["emitUTF8"] = true;
    // As many digits as fromNumber writes.
    builder["precision"] = 12;
    return Json::writeString(builder, value) + "\n";
}

}  // namespace bake
