// The card of one trainee on the training ground or at the sea trials: its picture, level, name, icon and
// experience; while it trains a countdown with an accelerate button; and, when it is the chosen one, a row of
// its attributes under the card.
#pragma once

#include <array>
#include <string>

#include "tarsex/tarsex_gui/common/Widget.h"
#include "tarsex/tarsex_utils/Event.h"

class FontText;
class Trainee;

namespace gui {
class Button;
class Image;
class PersonBtn;
class ProgressBar;
}  // namespace gui

class TraineeCard : public gui::Widget {
public:
    static constexpr engine::Size kSize{280, 286};

    explicit TraineeCard(gui::Root* root) : Widget(root) {}

    bool init() override;

    /// Shows the trainee of that id, or keeps what it showed when there is none.
    virtual void setItem(const std::string& id) = 0;
    void updateItem() { setItem(std::string(m_id)); }
    /// Puts the attribute row under the card, shifted left for the second and third card of a page.
    void setAttrPos(int index);
    /// The chosen card shows its attributes and its picture in full colour.
    void setClick(bool selected);

    /// Shows or hides the countdown, and starts it with the time that passed since the trainees were last
    /// counted.
    void checkTraining();

    /// What the card plays once its trainee has started a training; most play nothing.
    virtual void playTrainedEffect() {}

    void bindEvtTimeEnd(auto* listener, auto handler) { m_evtTimeEnd.bind(listener, std::move(handler)); }

    const std::string& id() const { return m_id; }
    gui::PersonBtn* portrait() const { return m_pPortraitBtn; }
    int m_level = 0;
    int m_exp = 0;
    int m_trainState = 0;

protected:
    enum Attribute { kHp, kStr, kDef, kFightValue };

    /// Builds the picture and, on `infoParent` at `infoZ`, the level, name, icon, experience label and bar.
    void buildCard(gui::Widget* infoParent, int infoZ);
    /// Lays out the picture, the info line and the countdown.
    void initPos();
    /// Where the picture stands on the card when the info lines lie on the card: a person on them, a ship on
    /// the sea that the lines lie on.
    virtual float portraitFoot() const;
    void showInfo(const std::string& picture, int level, const std::string& name, const std::string& icon,
                  int exp, int maxExp);
    void showAttributes(const std::array<std::string, 4>& values, const std::string& fontKey);

    /// Null when the card's trainee has gone.
    virtual Trainee* trainee() const = 0;
    virtual bool isTraining() const = 0;
    /// Takes the time that passed since the trainees were last counted off the time left.
    virtual void catchUp() = 0;
    /// Frees the slot and clears the trainee's time and flag.
    virtual void endTraining() = 0;
    virtual void onUpSpeedBtnClicked() = 0;

    std::string m_id;
    gui::PersonBtn* m_pPortraitBtn = nullptr;
    FontText* m_pLevelText = nullptr;
    FontText* m_pNameText = nullptr;
    gui::Image* m_pIconImg = nullptr;
    gui::Image* m_pExpLabel = nullptr;
    gui::ProgressBar* m_pExpBar = nullptr;
    gui::Button* m_pAccelBtn = nullptr;
    gui::Image* m_pTimeBack = nullptr;
    FontText* m_pTimeText = nullptr;
    std::array<gui::Image*, 3> m_attrIcons{};
    std::array<FontText*, 4> m_attrTexts{};
    FontText* m_pFValueLabel = nullptr;

private:
    void updateTime(float);

    bool m_counting = false;
    int m_timeLeft = 0;
    vek::Event<vek::EventArg> m_evtTimeEnd{this};
};
