// A teammate's card on the training ground, with the mark of whether it fights, and the sparkle of a
// training that has just begun.
#pragma once

#include "Classes/gui/TrainingSparkles.h"
#include "Classes/gui/scene/training/TraineeCard.h"

class Teammate;

class PersonItem : public TraineeCard {
public:
    using TraineeCard::TraineeCard;

    bool init() override;
    void setItem(const std::string& pID) override;
    /// Plays the training effect once.
    void playTrainedEffect() override;

private:
    Teammate* teammate() const;
    void placeStateMark();
    Trainee* trainee() const override;
    bool isTraining() const override;
    void catchUp() override;
    void endTraining() override;
    void onUpSpeedBtnClicked() override;

    gui::Image* m_pStateImg = nullptr;
    TrainingSparkles m_sparkles;
};
