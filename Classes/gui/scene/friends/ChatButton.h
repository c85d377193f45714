// One friend in the friend chat's list: name, level, whether on line, an unread mark and a visit button.
// A row without a friend says so.
#pragma once

#include <string>

#include "tarsex/tarsex_gui/controls/Button.h"
#include "tarsex/tarsex_gui/controls/FontText.h"
#include "tarsex/tarsex_gui/controls/Image.h"

class ChatButton : public gui::Image {
public:
    ChatButton(gui::Root* root, const std::string& picture);

    bool init() override;

    void setValue(const std::string& friendId, const std::string& name, int level, bool onLine);
    /// Shown selected, or in the stripe of its row.
    void setClick(bool selected);
    void setIndex(int index);
    /// The unread mark goes; the lines are marked read by whoever calls this.
    void hideNews();

    const std::string& friendId() const { return m_friendId; }
    bool hasValue() const { return m_hasValue; }
    bool isClicked() const { return m_isClicked; }
    int index() const { return m_index; }

private:
    void onBtnClicked();
    const char* stripe() const;

    gui::Image* m_newImg = nullptr;
    gui::Button* m_visitBtn = nullptr;
    FontText* m_emptyText = nullptr;
    std::string m_friendId;
    bool m_hasValue = false;
    bool m_isClicked = false;
    int m_index = 0;
};
