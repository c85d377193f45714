/*
 * Converts between JsonCpp values and one-line text; a file is loaded whole and parsed as text,
 * with its path as the origin in errors.
 */
#include "server/JsonText.h"

#include <json/reader.h>
#include <json/writer.h>

#include <fstream>
#include <memory>
#include <sstream>
#include <stdexcept>

namespace server {

std::string toJsonText(const Json::Value& value) {
    Json::StreamWriterBuilder builder;
    builder["indentation"] = "";
    builder["emitUTF8"] = true;
    // Fifteen significant digits keep 0.1 as 0.1, where seventeen would write 0.10000000000000001.
    builder["precision"] = 15;
    return Json::writeString(builder, value);
}

Json::Value parseJsonText(const std::string& text, const std::string& origin) {
    Json::CharReaderBuilder builder;
    builder["collectComments"] = false;
    const std::unique_ptr<Json::CharReader> reader(builder.newCharReader());
    Json::Value value;
    std::string errors;
    if (!reader->parse(text.data(), text.data() + text.size(), &value, &errors)) {
        throw std::runtime_error(origin + " is not valid JSON: " + errors);
    }
    return value;
}

Json::Value readJsonFile(const std::filesystem::path& path) {
    const std::ifstream file(path, std::ios::binary);
    if (!file) throw std::runtime_error("cannot read " + path.string());
    std::ostringstream text;
    // An empty file inserts nothing and sets only the fail bit of `text`, so the parser gets an
    // empty string and the error comes from there.
    text << file.rdbuf();
    return parseJsonText(text.str(), path.string());
}

}  // namespace server
