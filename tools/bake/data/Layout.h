// Turns an indented outline of widgets into the ".tui" document that the widget library loads.
#pragma once

#include <json/value.h>

#include "tools/bake/base/Source.h"

namespace bake {

Json::Value readLayout(const SourceFile& file, Problems& problems);

}  // namespace bake
