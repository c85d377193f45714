// The announcement board: the titles of the server's announcements on the left, the chosen one on the right.
#pragma once

#include "Classes/gui/form/WoodForm.h"
#include "tarsex/tarsex_gui/controls/Button.h"

class FontText;

namespace gui {
class ScrollTreeView;
}

/// A title in the list, with a mark for what is new.
class PushProject : public gui::Button {
public:
    explicit PushProject(gui::Root* root);

    bool init() override;

    void setItem(const std::string& title, int index);
    void setClick(bool chosen);
    void setFinishFlag(bool shown);
    int index() const { return m_index; }

private:
    gui::Image* m_newMark = nullptr;
    FontText* m_titleText = nullptr;
    int m_index = 0;
};

/// The title and text of one announcement.
class PushDetails : public gui::Widget {
public:
    using Widget::Widget;

    bool init() override;
    void setTitle(int index);

private:
    FontText* m_titleText = nullptr;
    FontText* m_contentText = nullptr;
};

class SystemSetMent : public WoodForm {
public:
    using WoodForm::WoodForm;

    bool init() override;

private:
    void Onupdates();
    void initChildsClick();
    void onChildBtnClicked(BaseObject* sender, const vek::EventArg&);

    gui::ScrollTreeView* m_titleList = nullptr;
    PushDetails* m_details = nullptr;
};
