// The base of the records that the game server describes.
#pragma once

#include <string>

#include "tarsex/tarsex_utils/BaseObject.h"

class Entity : public BaseObject {
public:
    /// The display name. Items take it from their data table; other records leave it empty.
    std::string m_name;
};
