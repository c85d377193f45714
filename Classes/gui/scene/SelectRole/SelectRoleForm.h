// Role creation: the player picks a portrait and a name.
#pragma once

#include <array>
#include <string>

#include "Classes/gui/FormScene.h"
#include "Classes/gui/KeepsTipsClear.h"

class FontText;
class RoleItem;

namespace engine {
class EditBox;
}

class SelectRoleForm : public gui::Form, public KeepsTipsClear {
public:
    using Form::Form;

    bool init() override;
    /// The tips about the name stand above the portraits, the captain and the class's description.
    engine::Rect tipsStandAbove() const override;

    /// Empty for an index that is not a portrait's.
    static std::string getRoleDes(int index);

private:
    static constexpr int kRoleCount = 4;

    void buildPortraits(gui::Widget* stage);
    void buildNameRow(gui::Widget* stage);
    void select(int index);
    /// Draws a name that suits the selected portrait.
    void setRoleName();

    void onStartClicked();
    void onReturnClicked();

    std::array<RoleItem*, kRoleCount> m_roleItems{};
    gui::Widget* m_portrait = nullptr;
    gui::Widget* m_descriptionBoard = nullptr;
    FontText* m_description = nullptr;
    engine::EditBox* m_nameBox = nullptr;
    /// The last name that the dice drew, to tell it from one that the player typed.
    std::string m_drawnName;
    int m_selected = -1;
};

class SelectRoleScene : public FormScene<SelectRoleForm> {};
