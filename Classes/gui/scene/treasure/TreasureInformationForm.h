// The details of one treasure piece: its trap panel and its card, and the ways on to robbing it and to the
// sea where it is found.
#pragma once

#include <string>

#include "Classes/gui/TutorialGuide.h"
#include "Classes/gui/form/ChainWoodForm.h"

class InformationItm;

class TreasureInformationForm : public ChainWoodForm {
public:
    struct Parts : FrameParts {
        Widget* background = nullptr;
        InformationItm* card = nullptr;
        Widget* robBtn = nullptr;
        Widget* outSeaBtn = nullptr;
    };
    using Layer = LayoutAdapter<Parts>;

    TreasureInformationForm(gui::Root* root, std::string treasureId);

    bool init() override;
    void layout(Layer& layer) const { layer.fit(m_parts); }

    void entry() override;

private:
    void onRobBtnClicked(BaseObject* sender, const vek::EventArg& arg);
    void onRobForm();
    void onOutSeaBtnClicked(BaseObject* sender, const vek::EventArg& arg);

    std::string m_treasureId;
    Parts m_parts{};
    TutorialGuide m_guide;
};
