// The friend chat: the friends on the left, online first and the closest first, and the conversation with the
// one selected on the right, with the line being written below it.
#pragma once

#include <optional>
#include <string>

#include "Classes/gui/form/WoodForm.h"
#include "engine/input/EditBox.h"
#include "tarsex/tarsex_gui/controls/FontText.h"

class ChatButton;
class Friend;
class GBEventArg;
class RoleHead;

namespace gui {
class ScrollTreeView;
}

/// Online friends first, and then the greater intimacy.
bool OneDimensionComparator(const Friend* a, const Friend* b);

class ChatForm : public WoodForm {
public:
    using WoodForm::WoodForm;

    bool init() override;

    /// Selects the friend at that place of the sorted list; past its end nothing changes.
    void setInfo(unsigned index);
    /// Shows the conversation with that friend.
    void setWidget(const std::string& friendId);

    const std::string& selectedFriend() const { return m_curFriendId; }

private:
    /// A line on its way, kept as it was sent so that its echo shows what went to whom.
    struct Sending {
        std::string friendId;
        std::string text;
        /// The friend's lines before it: an answer that comes with the reply follows it.
        std::size_t linesBefore;
    };

    void buildDetails(gui::Widget* panel);
    void buildEntries();

    void onWorldClicked(BaseObject*, const vek::EventArg& arg);
    void onAddFriendClicked(BaseObject*, const vek::EventArg& arg);
    void onFriendInfoClicked();
    void onSendClicked();
    void onItemClicked(BaseObject* sender, const vek::EventArg&);

    void onChatMsg();
    void onChatSent();
    void onActorInfo(const GBEventArg& arg);
    void onVisit();

    gui::ScrollTreeView* m_friendListView = nullptr;
    gui::ScrollTreeView* m_msgListView = nullptr;
    engine::EditBox* m_inputBox = nullptr;
    FontText* m_nameText = nullptr;
    FontText* m_levelText = nullptr;
    FontText* m_gradeText = nullptr;
    FontText* m_intimacyText = nullptr;
    RoleHead* m_head = nullptr;
    gui::Image* m_worldTipImg = nullptr;
    unsigned m_curIndex = 0;
    std::string m_curFriendId;
    std::optional<Sending> m_sending;
    bool m_askedInfo = false;
};
