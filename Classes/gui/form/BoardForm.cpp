#include "Classes/gui/form/BoardForm.h"

#include "Classes/gui/Screen.h"

void BoardForm::addExitAndTitle() {
    m_exitBtn = addButton(m_board, kClosePicture, {}, this, &BoardForm::onExitBtnClicked);
    m_titleImg = addImage(m_board, "shipyard_czpeizhi.png");
}

void BoardForm::setTitleImg(const std::string& picture) {
    m_titleImg->setPicture(picture);
    m_titleImg->setVisible(true);
}

void BoardForm::onExitBtnClicked(BaseObject*, const vek::EventArg&) {
    m_bTouchEnabled = false;
    ExitWithAction({this, &BoardForm::Exit});
}

void BoardForm::Exit() {
    dispose();
}
