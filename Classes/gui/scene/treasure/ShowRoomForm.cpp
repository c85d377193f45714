/*
 * Shows the treasure sets of the list in view as a strip of buttons, and below it the chosen set's
 * pieces, name, stars and reward. m_seriesId is the shared state: selectFirst or a tap on the
 * strip sets it, and refresh redraws from it. init builds the widgets, then the strip, then marks
 * the choice; the content itself comes with refresh, which onActive runs, so that changes made on
 * another screen appear on return. refresh goes on to showSeries, which calls arrangeCells and
 * then showReward. A tap on a piece of a held set opens its details.
 */
#include "Classes/gui/scene/treasure/ShowRoomForm.h"

#include <algorithm>
#include <cstdlib>

#include "Classes/SimpleSound.h"
#include "Classes/entity/TreasureList.h"
#include "Classes/gui/Screen.h"
#include "Classes/gui/scene/treasure/ImageBtn.h"
#include "Classes/gui/scene/treasure/TreasureItm.h"
#include "Classes/gui/scene/treasure/TreasureLook.h"
#include "tarsex/tarsex_gui/controls/ScrollView.h"

namespace {

constexpr Size kSeriesBarSize{926, 154};
constexpr Size kSeriesViewSize{840, 154};
constexpr float kSeriesGapX = 7;
constexpr float kSeriesGapY = 12;
constexpr float kArrowInset = 23;
constexpr Size kCellPanelSize{930, 408};
/// The strip shows seven sets; a chosen one further on is scrolled to stand seventh.
constexpr int kSeriesInView = 7;
constexpr float kNameLeft = 30;
constexpr float kStarGap = 10;
constexpr float kStarPitch = 50;
constexpr float kPlateEndAfterStars = 26;
constexpr float kRewardIconScale = 0.7f;
constexpr float kRewardTextGap = 5;
constexpr float kSilverAfterText = 16;
constexpr float kGoldAfterText = 145;
constexpr float kRewardY = 370;
/// Where the reward line ends: at the right without a reward, further left for each amount.
constexpr float kRewardEnd = 900;
constexpr float kRewardEndWithSilver = 760;
constexpr float kGoldWidth = 90;
/// A set completed again pays a tenth of its silver and no gold.
constexpr double kRepeatSilver = 0.1;
/// The sets of these seas give an item in place of silver and gold.
constexpr int kFirstItemOcean = 21;
constexpr int kLastItemOcean = 30;
constexpr char kOceanPrefix[] = "ocean_";
// The id given where there is nothing to show: strip buttons without a set, cells past the last
// piece, and the chosen set when the list is empty.
constexpr char kNoSeries[] = "z";

struct CellRow {
    std::array<Vec2, ShowRoomForm::kCellCount> places;
    int shown;
};

// Three pieces stand in a row, five in a row of three and one of two, seven in rows of four and three.
constexpr CellRow kThree{{{{300, 220}, {490, 220}, {680, 220}}}, 3};
constexpr CellRow kFive{{{{300, 270}, {490, 270}, {680, 270}, {395, 115}, {585, 115}}}, 5};
constexpr CellRow kSeven{
    {{{200, 270}, {390, 270}, {580, 270}, {770, 270}, {294, 115}, {484, 115}, {674, 115}}}, 7};

// The tutorial's visit to the show room.
constexpr int kStepPointAtCell = 352;
constexpr int kStepCellPointedAt = 353;
constexpr int kStepDetails = 354;
constexpr int kStepLessonOver = 361;
// Counted from zero, so the third cell, which is visible in all three arrangements.
constexpr int kGuidedCell = 2;

TreasureList& treasures() {
    return treasure::listInView();
}

// Reads the number after the prefix: "ocean_21" gives 21. The array's size of 7 counts the closing
// null, so one is taken off to skip six characters. An id without the prefix gives -1, and one
// with no digits after it gives 0, both outside the range of seas that give an item.
int oceanNumber(const std::string& seriesId) {
    const auto at = seriesId.find(kOceanPrefix);
    if (at == std::string::npos) return -1;
    return std::atoi(seriesId.c_str() + at + std::size(kOceanPrefix) - 1);
}

}  // namespace

ShowRoomForm::ShowRoomForm(gui::Root* root, std::string seriesId)
    : WoodForm(root), m_seriesId(std::move(seriesId)) {}

bool ShowRoomForm::init() {
    if (!WoodForm::init()) return false;
    setTitleImg("showroom_baozangyilan.png");
    buildWidgets();
    buildSeriesStrip();
    selectFirst();
    return true;
}

void ShowRoomForm::buildWidgets() {
    m_parts = {frameParts()};
    m_parts.titleLabel = addText(m_board, tr("showroom2"), {"white_2", 24});
    m_parts.countBox = addImage(m_board, "all_smallcao.png");
    m_parts.countText = m_countText = addText(m_parts.countBox, "", "white_3", centreOf(m_parts.countBox));
    m_parts.composeBtn = addButton(m_board, "showroom_hecheng.png", unplaced(), this,
                                   [] { gui::showMessageBox(tr("item320")); });

    m_parts.seriesBar = addPanel(m_board, "all_di3_", kCornerEdgeAndCentre, kSeriesBarSize);
    m_parts.seriesView =
        add<gui::ScrollView>(m_board, unplaced(), kSeriesViewSize.width, kSeriesViewSize.height, 1);
    m_parts.seriesView->m_iDirection = gui::SCROLL_HORIZONTAL;
    m_parts.seriesView->m_iClipMode = gui::CLIP_HORIZONTALLY;
    m_parts.seriesView->m_fGapX = kSeriesGapX;
    m_parts.seriesView->m_fGapY = kSeriesGapY;
    m_parts.seriesView->bindEvtOnHidePart(this, &ShowRoomForm::onPageMoved);
    m_rightArrow = addImage(m_parts.seriesBar, "all_jiantou.png",
                            at(kSeriesBarSize.width - kArrowInset, kSeriesBarSize.height / 2).hidden());
    m_leftArrow = addImage(m_parts.seriesBar, "all_jiantou.png",
                           at(kArrowInset, kSeriesBarSize.height / 2).rotated(180).hidden());

    m_parts.cellPanel = addPanel(m_board, "all_di6_", kAllPieces, kCellPanelSize);
    m_parts.nameFrame = addImage(m_board, "all_mingchengkuang.png", unplaced().anchor(kLeft));
    // Read before the plate is first stretched: showSeries works out each stretch from this size.
    m_plateSize = m_parts.nameFrame->getContentSize();
    m_nameText = addText(m_parts.nameFrame, "", "white_2",
                         at(kNameLeft, m_parts.nameFrame->getHeight() / 2).anchor(kLeft));
    for (gui::Image*& star : m_stars) {
        star = addImage(m_parts.nameFrame, "all_xingxing.png", unplaced().anchor(kLeft).hidden());
    }

    m_rewardText = addText(m_board, tr("item386"), "brown_1", unplaced().anchor(kRight));
    // Going through the members' addresses lets one body build both pairs. The icons hang on the
    // reward text and each amount on its icon, so showReward moves them all by placing the text.
    for (auto [icon, amount, picture] : {std::tuple{&m_silverIcon, &m_silverText, "all_yinbi.png"},
                                         std::tuple{&m_goldIcon, &m_goldText, "all_jinbi.png"}}) {
        *icon = addImage(m_rewardText, picture, unplaced().anchor(kLeft).hidden());
        (*icon)->isSeparateScale(true);
        (*icon)->separateScale(kRewardIconScale);
        *amount = addText(*icon, "", "brown_1",
                          at((*icon)->getWidth() + kRewardTextGap, (*icon)->getHeight() / 2).anchor(kLeft));
    }

    for (TreasureItm*& cell : m_parts.cells) {
        cell = add<TreasureItm>(m_board, unplaced());
        cell->bindEvtClick(this, &ShowRoomForm::onTreasureBtnClicked);
        // With the friend bar up the pieces are only looked at: what a piece opens finds and robs.
        cell->clickTarget = !thePlayer().onlyLooking();
    }
}

void ShowRoomForm::buildSeriesStrip() {
    std::vector<ImageBtn*> buttons;
    // At least seven buttons, so that a short list still fills the strip: three sets leave four
    // empty buttons, which refresh gives no touches.
    while (std::ssize(buttons) < std::max<int>(kSeriesInView, treasures().getCount())) {
        buttons.push_back(makeSeriesButton());
    }
    m_parts.seriesView->setItems(buttons);
}

ImageBtn* ShowRoomForm::makeSeriesButton() {
    auto* button = createInst<ImageBtn>(getRoot());
    button->setItem(kNoSeries);
    button->bindEvtClick(this, &ShowRoomForm::onTreasureSeriesBtnClicked);
    return button;
}

std::vector<ImageBtn*> ShowRoomForm::seriesButtons() const {
    return m_parts.seriesView->itemsAs<ImageBtn>();
}

void ShowRoomForm::selectFirst() {
    const auto& records = treasures().m_treasures;
    // A given id is kept even if the list has no such set: then no button is marked, and
    // showReward finds no record.
    if (m_seriesId.empty()) m_seriesId = records.empty() ? kNoSeries : records.front()->queryStr("resID");
    const auto buttons = seriesButtons();
    for (std::size_t index = 0; index < records.size(); ++index) {
        if (records[index]->queryStr("resID") != m_seriesId) continue;
        buttons[index]->setClick(true);
        // The first item to stand in view: a set at index 4 needs no scrolling, while one at index
        // 9 gives 3, so that 3 to 9 are in view.
        const int first =
            static_cast<int>(index) < kSeriesInView - 1 ? 0 : static_cast<int>(index) - (kSeriesInView - 1);
        m_parts.seriesView->moveToItem(first);
    }
}

void ShowRoomForm::onActive(void*) {
    SimpleSound::instance()->playBackgroundMusic(music::kTheme);
    refresh();
    if (tutorial::isAt(kStepLessonOver)) dispose();
}

void ShowRoomForm::entry() {
    WoodForm::entry();
    if (!tutorial::isAt(kStepPointAtCell)) return;
    // With the friend bar up the pieces open nothing, so the lesson waits for a visit without it.
    if (thePlayer().onlyLooking()) return;
    m_guide.point(m_parts.cells[kGuidedCell], POINT_TOP);
    tutorial::setStep(kStepCellPointedAt);
}

// The refresh

void ShowRoomForm::refresh() {
    m_countText->setText(std::to_string(treasures().getCompleteCount()));
    const auto& records = treasures().m_treasures;
    // A rob or a voyage may have brought a set since the strip was made.
    for (int added = static_cast<int>(records.size()) - m_parts.seriesView->itemNum(); added > 0; --added) {
        m_parts.seriesView->addItem(makeSeriesButton());
    }
    const auto buttons = seriesButtons();
    for (std::size_t index = 0; index < records.size(); ++index) {
        buttons[index]->setItem(records[index]->queryStr("resID"));
        buttons[index]->clickTarget = true;
    }
    // A strip with fewer sets than it shows does not drag; it drags again once more sets have come.
    m_parts.seriesView->moveReceiver = std::ssize(records) >= kSeriesInView;
    showSeries();
}

void ShowRoomForm::showSeries() {
    const Json::Value& set = treasure::setEntry(m_seriesId);
    const std::vector<std::string> pieces = json::at(set, "extra").getMemberNames();
    for (int i = 0; i < kCellCount; ++i) {
        m_parts.cells[i]->setItem(i < std::ssize(pieces) ? pieces[i] : kNoSeries);
    }

    m_nameText->setText(json::asString(set, "name"));
    for (gui::Image* star : m_stars) star->setVisible(false);
    const int level = std::clamp(json::asInt(set, "level"), 0, kStars);
    // The plate is stretched to hold the name and the set's stars; room for five would run into the reward
    // line. Its children keep their size, but their places are in the plate's own points, so they are given
    // in unstretched points divided by the stretch.
    const float starsLeft = kNameLeft + m_nameText->getWidth() + kStarGap;
    // The last star adds its own width rather than a pitch, and without stars the gap before them
    // is left out too. A name 200 wide with three stars of 40 ends at 240 + 100 + 40 = 380.
    const float starsEnd = level == 0 ? kNameLeft + m_nameText->getWidth()
                                      : starsLeft + kStarPitch * (level - 1) + m_stars[0]->getWidth();
    const float width = std::max(m_plateSize.width, starsEnd + kPlateEndAfterStars);
    m_parts.nameFrame->stretchTo({width, m_plateSize.height});
    // At least 1, as the plate is never made narrower than its picture. If a picture of 300 grows
    // to 450, the stretch is 1.5, and a star meant for 240 is placed at 160, which the stretch
    // brings back to 240.
    const float stretch = width / m_plateSize.width;
    const float middle = m_plateSize.height / 2;
    place(m_nameText, at(kNameLeft / stretch, middle).anchor(kLeft));
    for (int i = 0; i < level; ++i) {
        place(m_stars[i], at((starsLeft + kStarPitch * i) / stretch, middle).visible(true));
    }
    const int pieceCount = static_cast<int>(pieces.size());
    arrangeCells(pieceCount);
    showReward();
}

void ShowRoomForm::arrangeCells(int pieces) {
    // Any count but three or five takes the layout of seven, zero included: four pieces show seven
    // cells, the last three with kNoSeries.
    const CellRow& row = pieces == kThree.shown ? kThree : pieces == kFive.shown ? kFive : kSeven;
    for (int i = 0; i < kCellCount; ++i) {
        place(m_parts.cells[i], at(row.places[i]).visible(i < row.shown));
    }
    if (pieces == kFive.shown) m_rewardText->setText(tr("item393"));
}

void ShowRoomForm::showReward() {
    // Both icons are hidden first, so that no amount of the set shown before stays when this one
    // is not held or an amount is zero.
    m_silverIcon->setVisible(false);
    m_goldIcon->setVisible(false);
    const Treasure* record = treasures().getTreasureFromList(m_seriesId);
    if (!record) return;

    const Json::Value& set = treasure::setEntry(m_seriesId);
    int silver = json::asInt(set, "coin");
    int gold = json::asInt(set, "money");
    if (record->queryInt("complete") != 0) {
        m_rewardText->setText(tr("item387"));
        // The fraction is dropped: 1255 becomes 125, and anything under 10 becomes 0, which keeps
        // the silver icon hidden.
        silver = static_cast<int>(silver * kRepeatSilver);
        gold = 0;
    } else {
        m_rewardText->setText(tr("item386"));
    }
    const int ocean = oceanNumber(m_seriesId);
    // Replaces the text chosen just above. The wording has to be final before the icons are
    // placed, since their places start from the text's width.
    if (ocean >= kFirstItemOcean && ocean <= kLastItemOcean) m_rewardText->setText(tr("item393"));

    // The right end of the text moves left to leave room for the amounts after it: 900 with none,
    // 760 with silver, 810 with gold alone and 670 with both.
    float end = kRewardEnd;
    const float middle = m_rewardText->getHeight() / 2;
    if (silver != 0) {
        m_silverText->setText(std::to_string(silver));
        place(m_silverIcon, at(m_rewardText->getWidth() + kSilverAfterText, middle).visible(true));
        end = kRewardEndWithSilver;
    }
    if (gold != 0) {
        m_goldText->setText(std::to_string(gold));
        place(m_goldIcon, at(m_rewardText->getWidth() + kGoldAfterText, middle).visible(true));
        end -= kGoldWidth;
    }
    place(m_rewardText, at(end, kRewardY));
}

// Touches

void ShowRoomForm::onTreasureSeriesBtnClicked(BaseObject* sender, const vek::EventArg&) {
    const auto buttons = seriesButtons();
    for (int i = 0; i < treasures().getCount() && i < std::ssize(buttons); ++i) buttons[i]->setClick(false);
    auto* pressed = static_cast<ImageBtn*>(sender);
    pressed->setClick(true);
    m_seriesId = pressed->listId();
    refresh();
}

void ShowRoomForm::onTreasureBtnClicked(BaseObject* sender, const vek::EventArg& arg) {
    if (thePlayer().onlyLooking()) return;
    if (!treasures().getTreasureFromList(m_seriesId)) return;
    const std::string& pieceId = static_cast<TreasureItm*>(sender)->treasureId();
    // A cell without a piece carries kNoSeries; an id that the set does not list ends here, before
    // the lesson's step can move.
    if (!json::has(treasure::setEntry(m_seriesId), "extra", pieceId)) return;
    if (tutorial::isAt(kStepCellPointedAt)) {
        arg.handled = true;
        m_guide.close();
        tutorial::setStep(kStepDetails);
    }
    ui().showTreasureInformationForm(pieceId);
}

// Each arrow shows while buttons are hidden on its side: the left one for those before the start,
// the right one for those past the end.
void ShowRoomForm::onPageMoved(BaseObject*, const gui::SCHideArg& hidden) {
    switch (hidden.part) {
        case gui::SCHideArg::BEFORE_START:
            m_leftArrow->setVisible(true), m_rightArrow->setVisible(false);
            break;
        case gui::SCHideArg::AFTER_END: m_leftArrow->setVisible(false), m_rightArrow->setVisible(true); break;
        case gui::SCHideArg::BOTH_ENDS: m_leftArrow->setVisible(true), m_rightArrow->setVisible(true); break;
        case gui::SCHideArg::NEITHER_END:
            m_leftArrow->setVisible(false), m_rightArrow->setVisible(false);
            break;
    }
}
