// One player's card in the arena: portrait, name, level and fight value.
#pragma once

#include "tarsex/tarsex_gui/controls/Image.h"

class ArenaRole;
class FontText;
class VIPImage;

namespace gui {
class AttributeItem;
}

class PlayerBaseItem : public gui::Widget {
public:
    PlayerBaseItem(gui::Root* root, ArenaRole* role);
    ~PlayerBaseItem() override;

    bool init() override;
    void onCreate() override { setRole(m_role); }

    void setRole(ArenaRole* role);
    /// Empty without a role.
    std::string roleId() const;

    /// The portrait: the captain's details, with the card as sender.
    void bindEvtActorInfo(auto* listener, auto handler) { m_actorInfo.bind(listener, std::move(handler)); }

protected:
    static constexpr float kRowPitch = 45;

    virtual void updateItem(const ArenaRole& role);
    /// The line at the right edge, whose middle is `lift` above the card's.
    void addSeparator(float height, float lift);

    gui::AttributeItem* m_fightValueItem = nullptr;

private:
    void onIconImgClick();

    engine::Watch<ArenaRole> m_role;
    gui::Image* m_roleIcon = nullptr;
    VIPImage* m_vipBadge = nullptr;
    FontText* m_nameText = nullptr;
    gui::AttributeItem* m_levelItem = nullptr;
    vek::Event<> m_actorInfo{this};
};
