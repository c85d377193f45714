// JSON to and from the compact text in which the server stores and sends it.
#pragma once

#include <json/value.h>

#include <filesystem>
#include <string>

namespace server {

std::string toJsonText(const Json::Value& value);

/// Throws `std::runtime_error`, naming `origin`, for a text that is not JSON.
Json::Value parseJsonText(const std::string& text, const std::string& origin);

/// Throws `std::runtime_error` for a file that is missing or not JSON.
Json::Value readJsonFile(const std::filesystem::path& path);

}  // namespace server
