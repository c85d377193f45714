// One ship type in the choice of what to build: its picture and badges, what it is good at, and its main
// equipment in the type's colour.
#pragma once

#include <json/value.h>

#include "tarsex/tarsex_gui/controls/Image.h"

class ShipListItem : public gui::Image {
public:
    /// `row` is a row of the ship type table.
    ShipListItem(gui::Root* root, const std::string& picture, const Json::Value& row);

    bool init() override;
    int type() const { return m_type; }

private:
    Json::Value m_row;
    int m_type;
};
