// The page of the settings: help, credits, contacts, role deletion, and the account and sound pages that are
// opened directly.
#pragma once

#include <string>

#include "Classes/MessageBox.h"
#include "tarsex/tarsex_gui/common/Widget.h"

class FontText;
class GBEventArg;

namespace engine {
class EditBox;
}

namespace gui {
class CheckBox;
class SpliceImageWith1;
class SpliceImageWith9;
}  // namespace gui

enum PanelType {
    PANEL_BIND = 0,
    PANEL_CHANGE = 1,
    PANEL_HELP = 2,
    PANEL_MAKE = 3,
    PANEL_CONTACT = 4,
    PANEL_DEL = 5,
};

class SubPanel : public gui::Widget {
public:
    static constexpr engine::Size kPanelSize{689, 556};
    /// Leaves the panel empty.
    static constexpr int kNoPage = -1;
    /// The word that deletes a role.
    static constexpr const char* kDeleteWord = "delete";

    explicit SubPanel(gui::Root* root);

    bool init() override;

    /// Builds the page anew; another type leaves the panel empty.
    void setPanelType(int type);
    /// Not one of the menu's pages.
    void sound();

    /// The days to wait before a role can be deleted, with the day that has begun.
    static int daysToWait(double seconds);
    /// Answers a reply to "deleteRole": 1 logs out to the logo screen, 0 tells the days to wait.
    static void answerDeletion(const Json::Value& reply);

private:
    engine::EditBox* createInputText(engine::Vec2 pos, const std::string& placeholder);
    gui::SpliceImageWith1* createLine(engine::Vec2 pos);
    FontText* createFontText(const std::string& content, const std::string& fontKey, int size,
                             engine::Vec2 pos);

    // The pages
    void help();
    void make();
    void Contact();
    void del();
    void bind();
    void change();

    void addStudioPicture();
    void fillAccountRow();
    void updataBind();

    void onDelClicked();
    void onDelteRole(const GBEventArg& arg);
    void onBindClicked();
    void onBindCallBack();
    void onChangeClicked();
    void onConfirmClick(MBCLICK_TYPE button);
    void onChangeCallBack();
    void updateTime(float);

    gui::SpliceImageWith9* m_background = nullptr;
    // What a page built, valid only while it is shown.
    FontText* m_accountTitleText = nullptr;
    FontText* m_accountValueText = nullptr;
    engine::EditBox* m_bindAccountBox = nullptr;
    engine::EditBox* m_bindPasswordBox = nullptr;
    engine::EditBox* m_bindConfirmBox = nullptr;
    engine::EditBox* m_delInputBox = nullptr;
    engine::EditBox* m_changeAccountBox = nullptr;
    engine::EditBox* m_changePasswordBox = nullptr;
    gui::CheckBox* m_musicCheckBox = nullptr;
    gui::CheckBox* m_effectCheckBox = nullptr;
    /// The widgets that the bind page hides once the account is bound.
    std::vector<engine::Node*> m_bindInputs;
    int m_type = -1;
};

/// The name stored with the account, empty for a guest, and its user id.
std::string getUname();
std::string getUid();
