// Writes property lists.
#pragma once

#include <json/value.h>

#include <string>

namespace bake {

/// `root` may hold objects, strings, numbers and truth values.
std::string writePlist(const Json::Value& root);

}  // namespace bake
