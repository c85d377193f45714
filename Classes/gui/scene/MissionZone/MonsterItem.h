// One kind of monster of a mission, with its level and how many of it there are.
#pragma once

#include "tarsex/tarsex_gui/controls/Image.h"

class MonsterItem : public gui::Image {
public:
    MonsterItem(gui::Root* root, std::string monsterID, int count);

    bool init() override;

private:
    std::string m_monsterID;
    int m_count;
};
