// The screen of the sea map, and of the voyage that is opened over it.
#pragma once

#include <string>

#include "Classes/gui/KeypadRoot.h"

class SeaScene : public KeypadRoot {
public:
    /// The area that is marked at first; empty for the one reached last.
    explicit SeaScene(std::string areaId) : m_areaId(std::move(areaId)) {}

    void onActive() override;

private:
    std::string m_areaId;
};
