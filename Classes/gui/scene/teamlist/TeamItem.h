// A row of the team list: a teammate or, while it is empty, an offer to recruit one.
#pragma once

#include <string>

#include "Classes/entity/Teammate.h"
#include "Classes/gui/TrainingSparkles.h"
#include "tarsex/tarsex_gui/common/Placement.h"
#include "tarsex/tarsex_gui/controls/Button.h"
#include "tarsex/tarsex_gui/controls/Image.h"

class FontText;

namespace gui {
class ProgressBar;
class StaticText;
}  // namespace gui

struct UIEventTeamFireArg : vek::EventArg {
    std::string teammateID;
};

struct UIEventTeamItemSsArg : vek::EventArg {
    std::string teammateID;
    int rankType = 0;  ///< For Team::setRank; 0 leaves the team.
};

/// The row asks the player before a teammate goes; whoever hears its events sends the request.
class TeamItem : public gui::Button {
public:
    using Button::Button;

    bool init() override;

    /// Fills an empty row. Null changes nothing.
    void setPerson(Teammate* teammate);
    /// Null for an empty row.
    Teammate* getPerson() const { return m_teammate; }
    void refreshFValue();
    /// Sets a hero's star twinkling, which it stops doing whenever the list is laid out anew.
    void IsAction();

    void bindEvtTeamOutOrStayButtonClick(auto* listener, auto handler) {
        m_outOrStayEvent.bind(listener, handler);
    }
    void bindEvtFireButtonClick(auto* listener, auto handler) { m_fireEvent.bind(listener, handler); }

private:
    /// An occupation's icon with its name beneath.
    struct Badge {
        gui::Image* icon = nullptr;
        gui::Image* name = nullptr;

        void show(const std::string& iconPicture, const std::string& namePicture) const;
    };

    gui::Placement fromTopRight(float left, float down) const;
    void placeInColumn(gui::Widget* widget, float indent, float down) const;
    void buildPortrait();
    void buildFightPlate();
    Badge addBadge(float left, const char* namePicture);
    void buildButtons();

    bool isHero() const;
    void showPortrait();
    void showHeading();
    void FivePointAction();

    void onFireBtnClicked();
    void onOutTeamBtnClicked();
    void onRecruitBtnClicked();
    void onConfirmClick();
    void leaveTeam();

    engine::Watch<Teammate> m_teammate;
    gui::Image* m_advHolder = nullptr;
    gui::Image* m_advImg = nullptr;
    gui::Image* m_qualityImg = nullptr;
    gui::Image* m_starImg = nullptr;  ///< Made when it first twinkles.
    TrainingSparkles m_sparkles;
    FontText* m_levelText = nullptr;
    FontText* m_nameText = nullptr;
    gui::Image* m_stateImg = nullptr;
    gui::Image* m_expIcon = nullptr;
    gui::ProgressBar* m_expBar = nullptr;
    gui::Image* m_fightPlate = nullptr;
    gui::StaticText* m_fightText = nullptr;
    Badge m_occ;
    Badge m_subOcc;
    gui::Button* m_outBtn = nullptr;
    gui::Button* m_fireBtn = nullptr;
    gui::Button* m_recruitBtn = nullptr;
    vek::Event<UIEventTeamItemSsArg> m_outOrStayEvent{this};
    vek::Event<UIEventTeamFireArg> m_fireEvent{this};
};
