// The plunder reports, newest first: who came for the player's treasure, with a way to look at the set, to
// rob the piece back, or to look at the other captain.
#pragma once

#include "tarsex/tarsex_gui/forms/Form.h"

class GBEventArg;
class ReportItem;

namespace gui {
class ScrollView;
}

/// The newer report first; rows without a report last.
bool compareTime(const ReportItem* a, const ReportItem* b);

class ReportForm : public gui::Form {
public:
    using Form::Form;

    bool init() override;
    /// Fetches the reports whenever the form enters the screen that is shown.
    void onEnter() override;

private:
    ReportItem* makeRow();
    void setRows(std::vector<ReportItem*> rows);

    void onCloseClicked(BaseObject*, const vek::EventArg& arg);
    void switchStateChanged(BaseObject* sender, const vek::EventArg&);
    void onActorInfoAsked(BaseObject* sender, const vek::EventArg&);
    void revenge(const ReportItem& row);
    /// One more robbery has been asked for.
    void onRobTimeAsked();

    // Each answers only a request of this form: the forms above it send the same ones.
    void onReportList(const GBEventArg& arg);
    void onActorInfo(const GBEventArg& arg);
    void buyRobTimeSucc();
    void onRevengeSucc(const GBEventArg& arg);

    gui::ScrollView* m_rows = nullptr;
    /// The last row that asked for something; it outlives a list that replaces it.
    engine::Ptr<ReportItem> m_chosen;
    bool m_askedReports = false;
    bool m_askedInfo = false;
    bool m_askedRobTime = false;
    bool m_askedRob = false;
};
