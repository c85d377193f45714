// The training ground: the teammates of the team train for 10 to 40 hours, earn the experience at once, and
// keep a training slot until the time has run out or been cut short.
#pragma once

#include "Classes/gui/scene/training/TrainingGround.h"

class Teammate;

class TrainingForm : public TrainingGround {
public:
    explicit TrainingForm(gui::Root* root);

    /// Closes the training ground and opens the sea trials.
    void onShipTrainingBtnClicked(BaseObject* sender, const vek::EventArg& arg);

private:
    Teammate* selectedTeammate() const;

    gui::Widget* makeMoneyBar() override;
    std::vector<TraineeCard*> makeCards() override;
    JsonRecord* selectedTrainee() const override;
    bool canTrain() const override;
    int coinCost() const override;
    int expectedGain() const override;
    int levelCap() const override;
    int maxExpAtCap(const JsonRecord& trainee) const override;
    void sendTraining(float effect) override;
    std::string nameStyle(const JsonRecord& trained) const override;
    Slots slots() const override;
    void buySlot() override;
    void stampCountdowns() override;
};
