/*
 * Puts the title scene behind a start-up form, and offers a stage and a loading bar to go over it.
 */
#include "Classes/gui/widget/LoginBackground.h"

#include "Classes/gui/DesignStage.h"
#include "Classes/gui/Screen.h"
#include "Classes/gui/widget/LoadingBar.h"

gui::Image* addLoginBackground(gui::Widget* form) {
    return addImage(form, "datas/picture/ui/back_image/scene/scene_login.jpg", onScreen(0, 0, ALIGN_CENTER));
}

gui::Widget* addLoginStage(gui::Widget* form) {
    addLoginBackground(form);
    return addDesignStage(form);
}

LoadingBar* addLoadingBar(gui::Widget* background) {
    auto* bar = add<LoadingBar>(background, centreOf(background).anchor(kTop));
    // With this maximum a percentage can be stored as it is: 40 becomes a ratio of 0.4.
    bar->m_maxValue = 100;
    // A new bar is drawn full, so it has to be emptied here.
    showProgress(*bar, 0);
    bar->m_textLbl->setText("Loading...");
    bar->m_textLbl->setForeColor(engine::kYellow);
    return bar;
}

void showProgress(LoadingBar& bar, int percent) {
    bar.m_curValue = percent;
    bar.update(LoadingBar::kFromValues);
}
