// One plunder report: a sentence of who did what to which treasure piece, how long ago, and a button to look
// at the treasure, rob it back or look at the other captain.
#pragma once

#include <json/forwards.h>

#include <string>

#include "tarsex/tarsex_gui/controls/FontText.h"
#include "tarsex/tarsex_gui/controls/Image.h"

namespace gui {
class Button;
}

/// What a report's button asks the form for.
enum ReportAction : int { REPORT_OBSERVE = 1, REPORT_REVENGE = 3 };

struct TIME_IN_DAY {
    unsigned short hour;
    unsigned short day;
};

class ReportItem : public gui::Image {
public:
    ReportItem(gui::Root* root, const std::string& picture);

    bool init() override;
    /// Fills a row that is still empty.
    void setValue(const Json::Value& report);

    static void calcTimeInDay(unsigned seconds, TIME_IN_DAY* split);
    static std::string formateInDay(unsigned seconds);

    /// The observe and revenge buttons of kinds 1 to 3, with the row as sender; `switchState` says which.
    void bindEvtSwitchState(auto* listener, auto handler) {
        m_switchState.bind(listener, std::move(handler));
    }
    /// The name, and the button of kinds 4 to 7: the other captain's details.
    void bindEvtActorInfo(auto* listener, auto handler) { m_actorInfo.bind(listener, std::move(handler)); }

    /// The other captain's name, which asks for the captain's details.
    FontText* nameText() const { return m_nameText; }

    int switchState = 0;
    std::string treasureListId;
    std::string param1;
    std::string fRID;
    unsigned timeDis = 0;

private:
    struct Sentence;
    /// Writes the sentence of a report of `kind` into its parts, and gives the button of a robbery its
    /// picture and handler.
    Sentence writeSentence(int kind, gui::Button* button, FontText* lead, FontText* follow,
                           FontText* treasureText);
    /// The same for the kinds of a tour, from 4 on.
    Sentence writeTour(int kind, FontText* lead, FontText* follow);

    void onClickObserve(BaseObject*, const vek::EventArg& arg);
    void onClickRevenge(BaseObject*, const vek::EventArg& arg);
    void onClickTourObserve();
    void onClickName();

    FontText* m_nameText = nullptr;
    vek::Event<> m_switchState{this};
    vek::Event<> m_actorInfo{this};
};
