// The heroes list: the heroes of the crew's letters on pages of eight, how many of them are aboard, and the
// selected hero's picture, story and how to find one. A hero on the bench can be brought back into the team.
#pragma once

#include <string>

#include "Classes/gui/LayoutAdapter.h"
#include "tarsex/tarsex_gui/forms/Form.h"

class FontText;
class HeroItem;

namespace gui {
class Button;
class Image;
class PageView;
class SpliceImageWith9;
}  // namespace gui

class HeroesForm : public gui::Form {
public:
    struct Parts {
        gui::SpliceImageWith9* bgFrame;
        gui::SpliceImageWith9* innerFrame;
        gui::SpliceImageWith9* listPanel;
        gui::SpliceImageWith9* detailPanel;
        gui::Image* titleImage;
        FontText* countLabel;
        gui::Image* countBg;
        FontText* countText;
        gui::Button* exitBtn;
        gui::Button* recruitBtn;
        gui::PageView* heroPageView;
        gui::Button* heroFrameBtn;
        gui::Image* heroBodyImage;
        gui::Image* namePlate;
        FontText* nameText;
        FontText* detailText;
        FontText* messText;
    };
    using Layer = LayoutAdapter<Parts>;

    explicit HeroesForm(gui::Root* root);

    bool init() override;
    void layout(Layer& layer) const { layer.fit(m_parts); }

private:
    using Form::update;
    void initHeroes();
    void update();
    void updateHeroDetail();

    void onExitBtnClicked();
    void onRecruitBtnClicked();
    void onHeroBtnClicked(BaseObject* sender, const vek::EventArg&);
    void onHeroFrameBtnClicked();
    void onBackBtnClicked(BaseObject* sender, const vek::EventArg&);
    void onBackCB();
    void onGetHeroInfoCB();

    HeroItem* itemAt(int index) const;
    int itemCount() const;

    Parts m_parts{};
    std::string curResID;
};
