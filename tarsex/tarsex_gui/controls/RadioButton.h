// A column of options, the first at the top, of which one is marked.
#pragma once

#include <vector>

#include "tarsex/tarsex_gui/common/PictureSource.h"
#include "tarsex/tarsex_gui/common/Widget.h"

namespace gui {

class RadioButton : public Widget {
public:
    // `mark` is drawn over the chosen option's picture.
    RadioButton(Root* root, PictureSource option, PictureSource mark, int count, int spacing);
    bool init() override;

    int getSelected() const { return m_iSelected; }
    // Fired for every click on an option, also on the marked one.
    void bindEvtChange(auto* listener, auto handler) { m_evtChange.bind(listener, std::move(handler)); }

private:
    Widget* addOption();
    void onItemClicked(BaseObject* sender, const vek::EventArg& arg);

    PictureSource m_option;
    PictureSource m_mark;
    int m_iCount;
    int m_iSpacing;
    int m_iSelected = 0;
    std::vector<Widget*> m_items;
    vek::Event<> m_evtChange{this};
};

}  // namespace gui
