// The choice of a game server: the last or the recommended one on top, and all of them below.
#pragma once

#include <string>

#include "Classes/gui/FormScene.h"

class EquipBar;
struct Server;

namespace gui {
class Label;
class ScrollView;
}  // namespace gui

/// It shows the server list as it was when the form was made.
class ServerForm : public gui::Form {
public:
    using Form::Form;

    bool init() override;

    /// Empty for an unknown state.
    static std::string getServerStateText(int state);

private:
    void buildPanel();
    void fillGrid();
    void fillTopEntry();
    void showRole(const Server& server);
    gui::Label* addLabel(const std::string& text, float heightFraction, engine::Color3 color);

    /// Whether the current server can be entered. A tip says why not.
    bool serverAssert() const;
    void onServerItemClick(int serverId);
    void onEnterBtnClick();
    void onExitBtnClick(BaseObject*, const vek::EventArg& arg);

    gui::Widget* m_panel = nullptr;
    gui::ScrollView* m_serverScroll = nullptr;
    gui::Widget* m_recentImage = nullptr;
    EquipBar* m_roleSlot = nullptr;
};

class ServerScene : public FormScene<ServerForm> {};
