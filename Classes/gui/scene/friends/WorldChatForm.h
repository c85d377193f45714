// The world channel: every captain's lines, newest at the bottom, and one line of the player's own.
#pragma once

#include "Classes/gui/form/WoodForm.h"
#include "engine/input/EditBox.h"

namespace gui {
class ScrollTreeView;
}

class WorldChatForm : public WoodForm {
public:
    using WoodForm::WoodForm;

    bool init() override;

private:
    void onSendClicked();
    void onChatClicked(BaseObject*, const vek::EventArg& arg);
    /// Builds the list afresh from the player's store of world lines.
    void onChatWorldMsg();

    engine::EditBox* m_inputBox = nullptr;
    gui::ScrollTreeView* m_msgListView = nullptr;
    gui::Image* m_friendsTipImg = nullptr;
};
