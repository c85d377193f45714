// A won mission: counts up the score, flies in the stars and shows everybody's experience.
#pragma once

#include <array>

#include "Classes/gui/LayoutAdapter.h"
#include "Classes/gui/scene/MissionZone/battle/ResultForm.h"

class BattleInfo;
class FontText;
class WinItem;

class WinForm : public ResultForm {
public:
    struct Parts {
        FontText* strengthLabel;
        FontText* defenceLabel;
        Widget* strengthBar;
        Widget* defenceBar;
        Widget* starPicture;
        FontText* scoreText;
    };
    using Layer = LayoutAdapter<Parts>;

    /// The record is the battle form's, which lies below this one.
    WinForm(gui::Root* root, const BattleInfo& record) : ResultForm(root), m_record(record) {}

    bool init() override;
    void layout(Layer& layer) const { layer.fit(m_parts); }

    /// Fills the form from the record and spins it in. Called once, before `layout`.
    void update();
    using ResultForm::update;

    /// Of the sparks behind a star.
    static void showParticle(engine::Node* star);
    static void removeParticle(engine::Node* star);

protected:
    void onConfirmBtnClicked(BaseObject* sender, const vek::EventArg& arg) override;

private:
    static constexpr int kStars = 3;
    static constexpr int kSegments = 5;

    /// The segments of a bar, of which the earned ones appear one by one.
    struct Gauge {
        std::array<Widget*, kSegments> segments{};
        int earned = 0;
        int shown = 0;

        /// Shows the first `count` segments, as far as they were earned.
        void showUpTo(int count);
    };

    Widget* addBar(Gauge& gauge, const std::string& segmentPicture, int earned);
    void buildStars();
    void buildCells();
    /// The cell at `index` of `count`.
    WinItem* addCell(int index, int count);
    int earnedStars() const;

    void onShow();
    void showScore(int score);
    void scoreAction(float seconds);
    void starAction();
    void setAllScore();
    bool isAllActionEnd() const { return m_scoreDone && m_starsDone; }
    void nextForm();

    const BattleInfo& m_record;
    Parts m_parts{};
    Gauge m_strength;
    Gauge m_defence;
    std::array<Widget*, kStars> m_stars{};
    std::array<Widget*, kStars> m_starSlots{};
    float m_panelScale = 1;
    int m_starIndex = 0;
    int m_scoreCounter = 0;
    float m_countingSeconds = 0;
    /// The time that each segment of the bars takes to appear.
    float m_segmentSeconds = 0;
    bool m_scoreDone = false;
    bool m_starsDone = false;
};
