// A cell of the won form: the portrait, name, level and experience of the player or of a teammate.
#pragma once

#include "tarsex/tarsex_gui/common/UILayout.h"

class JsonRecord;
class Player;
class Teammate;

namespace Json {
class Value;
}

namespace gui {
class ProgressBar;
}

class WinItem : public gui::Widget {
public:
    using Widget::Widget;

    bool init() override;

    /// The captain as the battle left them: a record that carries the level and experience that it brought
    /// shows those, since the player takes them only once the rewards are confirmed.
    void setRoleInfo(const Player& player, const Json::Value& record);
    /// Ignores null.
    void setTeammateInfo(const Teammate* teammate);

    void setImageInfo(const std::string& picture, bool isRole);
    void setQualityBack(const std::string& picture);
    void setQuality(int quality);
    void setLVInfo(int level);
    void setNameInfo(const std::string& name);
    void setExpInfo(int maxExp, int exp);

private:
    void describe(const JsonRecord& fighter, const std::string& nameKey, int quality);

    gui::ProgressBar* m_expBar = nullptr;
    gui::UILayout m_elements;
};
