// The panel that tells how a fight at sea, or the boarding after it, has ended.
#pragma once

#include <optional>

#include <json/value.h>

#include "Classes/gui/battle/ResultPanel.h"

class FontText;

/// It confirms once, at the first tap.
class SeaResultForm : public gui::Form {
public:
    /// The rows of icons and amounts that the detail box holds at most.
    static constexpr int kMostDetailRows = 3;

    SeaResultForm(gui::Root* root, Json::Value reply);

    bool init() override;

    /// Closes the form and fires GBE_SEA_RESULT_CONFIRMED, on which the sea battle decides what follows.
    virtual void confirm();

protected:
    /// Both texts name the opponent at their "*tag1*".
    void setHeadline(const std::string& textKey);
    /// A text in the middle of the detail box, or at the height `y` in it.
    void showDetail(const std::string& text, std::optional<float> y = std::nullopt);
    /// The rows of icons and amounts that the detail box is made for: fewer make it and the board shorter.
    /// A text takes the box's full height.
    virtual int detailRows() const { return kMostDetailRows; }
    /// The height in the detail box of row `index` of `count`: the rows stand one under the other about the
    /// box's middle.
    float detailRowY(int index, int count) const;
    /// The room in the detail box from `x` to its right edge, less the margin that keeps a row's words off
    /// the box's frame.
    float detailRoomFrom(float x) const;

    Json::Value m_battleReply;
    ResultPanel m_frame;
    Widget* m_detailBox = nullptr;
    gui::Image* m_resultLabel = nullptr;

private:
    void nameOpponent(FontText* widget, const std::string& text) const;
    void onConfirmBtnClicked(BaseObject* sender, const vek::EventArg& arg);

    std::string m_opponentName;
    FontText* m_headlineText = nullptr;
};
