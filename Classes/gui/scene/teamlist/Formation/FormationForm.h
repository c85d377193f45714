// The board on which teammates are dragged onto the seats of the battle formation.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "Classes/entity/BattleArray.h"
#include "Classes/gui/TutorialGuide.h"
#include "Classes/gui/form/WoodForm.h"

class DragButton;
class FontText;
class FormationAdvItem;
class FormationItem;
class FormationSeatItem;

/// Edits stay here until a button leads away; it then saves them and acts on the reply.
class FormationForm : public WoodForm {
public:
    static constexpr int kCardCount = 8;
    static constexpr int kLinesEachWay = 4;

    struct Parts : FrameParts {
        gui::Widget* cardPanel;
        gui::Widget* seatPanel;
        gui::Button* recruitBtn;
        gui::Button* teamBtn;
        FontText* captionText;
        gui::Image* countImg;
        FontText* countText;
        gui::Image* guideImg;
        std::array<FormationItem*, kCardCount> cards;
        std::array<FormationSeatItem*, BattleArray::kSeatCount> seats;
        std::array<gui::Image*, 2 * kLinesEachWay> gridLines;  ///< The horizontal ones first.
        FormationAdvItem* infoCard;
        FontText* placesText;
    };
    using Layer = LayoutAdapter<Parts>;
    using WoodForm::WoodForm;

    bool init() override;
    void layout(Layer& layer) const { layer.fit(m_parts); }
    /// Redraws the cards, the seats and the caption.
    void update();
    using WoodForm::update;

    void entry() override;
    void onActive(void* data) override;
    void onExitBtnClicked(BaseObject* sender, const vek::EventArg& arg) override;

    bool isInFormation(const std::string& id) const;
    int getAdvCount() const;
    /// The nine seats joined by commas; empty while nothing has changed.
    std::string getSenderStr() const;
    /// The seat under a point of the scene, be it hidden; null when there is none.
    FormationSeatItem* onHitSeat(engine::Vec2 point) const;
    /// The seat that the lesson's hand sweeps to.
    FormationSeatItem* lessonSeat() const;

private:
    enum class AfterSave { Close, OpenTeam, OpenPub };
    using TouchArg = gui::UIEventTouchArg;
    using TouchHandler = void (FormationForm::*)(BaseObject*, const TouchArg&);

    void buildBoard();
    void buildCardsAndSeats();
    void bindDragButton(DragButton* button, TouchHandler onClick, TouchHandler onDrop);
    void readTeam();
    bool isFull() const { return getAdvCount() >= m_openSeatCount; }
    void updateCards();
    void updateSeats();
    std::string placesCaption() const;

    /// Saves a changed formation; false when there is nothing to save.
    bool save(AfterSave next);
    void onTeamMgBtnClicked();
    void onRecruitBtnClicked();
    void openPub();
    void onSetFormationCB();
    void onRecurited();

    // Selecting and dragging (FormationFormTouches.cpp)
    void onInitAdvItem();
    void onInitSeatItem();
    void clearSelection();
    void onAdvBtnClicked(BaseObject* sender, const TouchArg&);
    void onSeatBtnClicked(BaseObject* sender, const TouchArg&);
    void showInfoCard(DragButton* button, bool centred);
    void setAdvItemPosition(const DragButton* button, bool centred);
    void onAdvBtnFristMove(BaseObject* sender, const TouchArg& arg);
    void onAdvBtnMoveing(BaseObject* sender, const TouchArg& arg);
    void moveDragImg(const TouchArg& arg);
    void onAdvBtnMoveEnd(BaseObject* sender, const TouchArg& arg);
    void onSeattnMoveEnd(BaseObject* sender, const TouchArg& arg);
    void showFullTip() const;
    void readSeats();

    // The tutorial (FormationFormTutorial.cpp)
    void startLesson();
    void checkLesson();
    void endLesson();
    void onShowFinger();
    /// Takes the hand and its arrow away.
    void removeSweep();
    void onFingerEnd();
    void showFingerWhileUncovered(float seconds);
    /// The card that the lesson's hand carries.
    int lessonCard() const;
    /// Moves the teammate that the lesson's hand carries to the bench's column beside the seats.
    void orderBenchForLesson(std::vector<std::string>& benched) const;
    /// Whether the bench holds a teammate to seat.
    bool isBenchManned() const;
    /// What the lesson's hand carries: the bench's card, or, with nobody on the bench, a seated teammate.
    const gui::Widget* lessonSource() const;
    bool wayCrossesAMate(const FormationSeatItem& seat) const;

    Parts m_parts{};
    gui::Image* m_dragImg = nullptr;
    int m_openSeatCount = 0;               ///< How many seats may be taken.
    std::vector<std::string> m_formation;  ///< As edited: a teammate's id or the empty seat, by seat.
    std::vector<std::string> m_teamIds;
    AfterSave m_afterSave = AfterSave::Close;
    engine::Watch<gui::Image> m_handImg;
    engine::Watch<gui::Image> m_arrowImg;
    TutorialGuide m_guide;
};
