// A treasure set in the show room's strip: its icon once it is recorded, and a completion mark with the
// number of times it has been completed.
#pragma once

#include <string>

#include "tarsex/tarsex_gui/controls/Button.h"
#include "tarsex/tarsex_gui/controls/Image.h"

class FontText;

class ImageBtn : public gui::Button {
public:
    explicit ImageBtn(gui::Root* root);

    /// Takes no touches until its owner says so.
    bool init() override;

    void setItem(std::string listId);
    void setClick(bool click);

    const std::string& listId() const { return m_listId; }

private:
    void placeChildren();

    gui::Image* m_icon = nullptr;
    gui::Image* m_completeMark = nullptr;
    FontText* m_completeText = nullptr;
    std::string m_listId;
};
