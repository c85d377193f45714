// The arena's ranking, five players to a page.
#pragma once

#include "Classes/gui/scene/arena/ArenaBaseForm.h"

class ArenaRankForm : public ArenaBaseForm {
public:
    using ArenaBaseForm::ArenaBaseForm;

    bool init() override;
    void entry() override;

private:
    void openOtherBoard() override;
    void onGetPlayerList();
    void resetPageView();
    void onChangePage();

    int m_currentPage = 0;
};
