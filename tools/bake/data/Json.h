// Strict JSON reading and readable JSON writing for tables and layouts.
#pragma once

#include <json/value.h>

#include <string>

namespace bake {

/// Throws on a syntax error and on a key that occurs twice in one object. Comments are allowed.
Json::Value parseJson(const std::string& text);

/// A number, truth value, array, object or quoted string when `cell` reads as one; else its text.
Json::Value cellValue(const std::string& cell);

std::string writeJson(const Json::Value& value);

}  // namespace bake
