// The team list: a row for each teammate, and empty rows for the places that are left.
#pragma once

#include <vector>

#include "Classes/gui/LayoutAdapter.h"
#include "Classes/gui/form/Frame.h"
#include "Classes/gui/scene/teamlist/TeamItem.h"
#include "tarsex/tarsex_gui/forms/Form.h"

class GBEventArg;
class TextImage;

namespace gui {
class PageView;
}

/// The higher level first, and then the more experience. Both rows must be filled.
bool TeamIntoOrOutSort(const TeamItem* a, const TeamItem* b);

class TeamForm : public gui::Form {
public:
    struct Parts : FrameParts {
        gui::Widget* listPanel;
        FontText* captionText;
        TextImage* countImg;
        gui::PageView* pageView;
    };
    using Layer = LayoutAdapter<Parts>;
    using Form::Form;

    bool init() override;
    void layout(Layer& layer) const { layer.fit(m_parts); }

    /// Slides the board in.
    void secDownAction();
    /// Slides it out, and then closes the form.
    void secUpAction();

private:
    void entry();
    void Exit();
    void onTeamExitClicked();

    void showTeamUI();
    TeamItem* makeRow() const;
    void fillRow(TeamItem* row, Teammate* teammate);
    /// Gives a newcomer the first empty row.
    void addTeammate(Teammate* teammate);
    /// The rows behind it move up, and an empty one follows them.
    void removeRow(TeamItem* row);
    std::vector<TeamItem*> filledRows() const;
    void sortRows();
    /// Writes the count and restarts the rows' animations.
    void refresh();

    void onTeamItemClicked(BaseObject* sender, const vek::EventArg&);
    void onFireClick(BaseObject* sender, const UIEventTeamFireArg& arg);
    void onTeamOutOrStayClick(BaseObject*, const UIEventTeamItemSsArg& arg);

    void onFire();
    void onTeamOut();
    void onTeamInto();
    void onRecurited(const GBEventArg& arg);

    Parts m_parts{};
    /// The row whose teammate is being fired, since the reply does not say who it was.
    engine::Watch<TeamItem> m_clickedItem;
};
