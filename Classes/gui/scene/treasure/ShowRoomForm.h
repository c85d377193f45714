// The treasure show room: a strip of the sets held, and the pieces of the chosen one with its name, stars
// and reward. During a visit it shows the friend's treasures.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "Classes/gui/TutorialGuide.h"
#include "Classes/gui/form/WoodForm.h"

class FontText;
class ImageBtn;
class TreasureItm;

namespace gui {
class ScrollView;
struct SCHideArg;
}  // namespace gui

class ShowRoomForm : public WoodForm {
public:
    static constexpr int kCellCount = 7;
    static constexpr int kStars = 5;

    struct Parts : FrameParts {
        FontText* titleLabel = nullptr;
        Widget* countBox = nullptr;
        Widget* countText = nullptr;
        Widget* seriesBar = nullptr;
        Widget* cellPanel = nullptr;
        gui::ScrollView* seriesView = nullptr;
        std::array<TreasureItm*, kCellCount> cells{};
        Widget* nameFrame = nullptr;
        Widget* composeBtn = nullptr;
    };
    using Layer = LayoutAdapter<Parts>;

    ShowRoomForm(gui::Root* root, std::string seriesId);

    bool init() override;
    void layout(Layer& layer) const { layer.fit(m_parts); }

    void onActive(void* data) override;
    void entry() override;

    const std::string& seriesId() const { return m_seriesId; }

    /// Shows the chosen set again. The opener calls it once the layer has placed the widgets, since the
    /// cells stand by the set's piece count and not in the layer's grid.
    void refresh();

private:
    void buildWidgets();
    void buildSeriesStrip();
    void selectFirst();

    void showSeries();
    void arrangeCells(int pieces);
    void showReward();
    std::vector<ImageBtn*> seriesButtons() const;
    ImageBtn* makeSeriesButton();

    void onTreasureSeriesBtnClicked(BaseObject* sender, const vek::EventArg&);
    void onTreasureBtnClicked(BaseObject* sender, const vek::EventArg& arg);
    void onPageMoved(BaseObject* sender, const gui::SCHideArg& hidden);

    Parts m_parts{};
    FontText* m_countText = nullptr;
    gui::Image* m_leftArrow = nullptr;
    gui::Image* m_rightArrow = nullptr;
    std::array<gui::Image*, kStars> m_stars{};
    FontText* m_nameText = nullptr;
    engine::Size m_plateSize;  ///< the name plate's picture, before it is stretched
    FontText* m_rewardText = nullptr;
    gui::Image* m_silverIcon = nullptr;
    gui::Image* m_goldIcon = nullptr;
    FontText* m_silverText = nullptr;
    FontText* m_goldText = nullptr;

    std::string m_seriesId;
    TutorialGuide m_guide;
};
