/*
 * Builds the common frame of the ship setup pages in two passes: init creates the widgets and
 * collects them in m_parts, and a layout adapter then places them by their measured sizes. A
 * derived page runs this init first and changes the parts afterwards. setTopInfos swaps the lines
 * in the top panel, and leaving the form fires a refresh event before the base class handles the
 * exit.
 */
#include "Classes/gui/scene/shipyard/BaseSetupForm.h"

#include "Classes/gui/Screen.h"
#include "Classes/gui/widget/GoldAndSilverBar.h"
#include "tarsex/tarsex_gui/controls/FontText.h"
#include "tarsex/tarsex_gui/controls/PageView.h"

namespace {

constexpr Size kLowerSize{926, 380};
constexpr Size kTopSize{926, 170};
constexpr Size kSideSize{326, 336};
constexpr Size kNamePlate{320, 40};
constexpr Size kPageArea{528, 350};
constexpr int kTopWrap = 400;
constexpr int kValueWrap = 270;
constexpr int kInfoZ = 100;

/// The card's rows, and the room that a label leaves before its value starts.
struct BaseSetupFormLayer : BaseSetupForm::Layer {
    static constexpr float kFirstRowY = 275;
    static constexpr float kRowPitch = 35;
    static constexpr float kRowX = 30;
    static constexpr int kRowSize = 22;
    static constexpr unsigned kLabelRoom = 110;

    // Needs every part to exist already, since the positions come from content sizes. Each part is
    // placed in its own parent's coordinates, so the side panel is measured against the lower
    // panel and the name frame against the side panel.
    void layout() override {
        const Size boardSize = board->getContentSize();
        const Size title = titleImg->getContentSize();
        place(topPanel, at(boardSize.width / 2, 485));
        place(goldAndSilverBar, at(title.width + 87 + goldAndSilverBar->getContentSize().width / 2,
                                   boardSize.height - 14 - title.height / 2));
        place(changeBtn, at(topPanel->getContentSize().width - 100, topPanel->getContentSize().height / 2));
        place(sidePanel, at(lowerPanel->getContentSize().width - 25, lowerPanel->getContentSize().height / 2)
                             .anchor(kRight));
        place(
            nameFrame,
            at(sidePanel->getContentSize().width / 2, sidePanel->getContentSize().height - 10).anchor(kTop));
        place(lowerPanel, at(boardSize.width / 2, 15).anchor(kBottom));
        place(pageView,
              at(pageView->getContentSize().width / 2 + 44, pageView->getContentSize().height / 2 + 60));
        for (int i = 0; i < BaseSetupForm::kInfoRows; ++i) {
            // The rows go down from 275 in steps of 35, which puts the four of them at 275, 240,
            // 205 and 170.
            const float y = kFirstRowY - kRowPitch * i;
            infoLabels[i]->setFontSize(kRowSize);
            place(infoLabels[i], at(kRowX, y).anchor(kTopLeft));
            infoValues[i]->setFontSize(kRowSize);
            place(infoValues[i], at(kRowX, y).anchor(kTopLeft));
            // Label and value start at the same point, so without this gap the value would be
            // drawn over its label.
            infoValues[i]->setFirstEmpty(kLabelRoom);
        }
    }
};

}  // namespace

bool BaseSetupForm::init() {
    if (!WoodForm::init()) return false;
    // Fills the inherited slice of m_parts with the base frame's widgets, so that the layout finds
    // the board and the title beside the parts created below.
    static_cast<FrameParts&>(m_parts) = frameParts();
    m_parts.goldAndSilverBar = add<gui::GoldAndSilverBar>(m_board);
    m_parts.topPanel = addPanel(m_board, "all_di3_", kCornerEdgeAndCentre, kTopSize);
    m_parts.topInfoText = addText(m_parts.topPanel, "", {"white_1", gui::kDefaultFontSize, kTopWrap});
    m_parts.changeBtn = addButton(m_parts.topPanel, "shipyard_genghuan.png", unplaced(), this,
                                  &BaseSetupForm::onChangeBtnClicked);
    m_parts.lowerPanel = addPanel(m_board, "all_di6_", kAllPieces, kLowerSize);
    m_parts.pageView = add<gui::PageView>(m_board, unplaced(), "all_huadong2_1.png", 4, 2, kPageArea.width,
                                          kPageArea.height, 20, 50);
    m_parts.pageView->m_flagOffset = {0, -30};
    m_parts.pageView->m_iClipMode = gui::CLIP_HORIZONTALLY;
    m_parts.pageView->showBack(false);
    m_parts.sidePanel =
        addPanel(m_parts.lowerPanel, "all_di7_", kHollowPieces, kSideSize, unplaced().z(kInfoZ));
    m_parts.nameFrame = addImage(m_parts.sidePanel, "all_mingchengkuang.png", unplaced().z(2));
    // Measured before the stretch: the name is centred by the plate's unstretched size.
    const Size plate = m_parts.nameFrame->getContentSize();
    m_parts.nameFrame->stretchTo(kNamePlate);
    m_parts.nameText = addText(m_parts.nameFrame, "", "white_1",
                               at(static_cast<int>(plate.width / 2), static_cast<int>(plate.height / 2)));
    // The loop variable is a reference to the pointer, so the new text lands in m_parts and not in
    // a copy.
    for (FontText*& label : m_parts.infoLabels) label = addText(m_parts.sidePanel, "  ", "blue_2");
    for (FontText*& value : m_parts.infoValues) {
        value = addText(m_parts.sidePanel, "  ", {"brown_1", gui::kDefaultFontSize, kValueWrap});
    }
    BaseSetupFormLayer layer;
    // A virtual call. It works for derived pages because it is made from init and not from a
    // constructor.
    layout(layer);
    return true;
}

void BaseSetupForm::setTopInfos(const std::vector<FontText*>& texts, float x) {
    for (const auto& old : m_topInfos) {
        if (old) old->removeFromParent();
    }
    m_topInfos.clear();
    const float middle = m_parts.topPanel->getContentSize().height / 2;
    // Two lines sit 18 above and below the middle; any other count uses the spacing for three. In
    // a panel 170 high that gives 103 and 67 for two lines, and 115, 85 and 55 for three.
    const std::array<float, 3> rows = texts.size() == 2 ? std::array<float, 3>{middle + 18, middle - 18, 0}
                                                        : std::array{middle + 30, middle, middle - 30};
    // Also bounded by the number of rows, so a longer list of texts cannot index past the array.
    for (std::size_t i = 0; i < texts.size() && i < rows.size(); ++i) {
        attach(m_parts.topPanel, texts[i],
               at(static_cast<int>(x), static_cast<int>(rows[i])).anchor(kLeft).z(kInfoZ));
        m_topInfos.emplace_back(texts[i]);
    }
}

void BaseSetupForm::onExitBtnClicked(BaseObject* sender, const vek::EventArg& arg) {
    fireEvent(GBE_SHIP_DEPLOY_REFRESH);
    WoodForm::onExitBtnClicked(sender, arg);
}
