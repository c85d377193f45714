// The game's first screen: the logos, and then the sprite sheets and tables, loaded behind a progress bar.
#pragma once

#include <string>
#include <vector>

#include "Classes/gui/FormScene.h"
#include "Classes/gui/KeypadRoot.h"

class LoadingBar;

class LoadingForm : public gui::Form {
public:
    explicit LoadingForm(gui::Root* root);

    bool init() override;
    /// One step of the loading a frame, so that the bar moves.
    void update(float) override;
    void draw() override;

private:
    /// Shows the platform's logo.
    void musicInit();
    /// Shows the bar and starts loading.
    void gameInit();
    void loadPlist(const std::string& path);
    void increaseProgress(float percent);

    std::vector<std::string> m_sheets;
    std::size_t m_nextSheet = 0;  ///< The step after the last sheet loads the tables.
    LoadingBar* m_bar = nullptr;
};

class LoadingScene : public FormScene<LoadingForm, KeypadRoot> {};
