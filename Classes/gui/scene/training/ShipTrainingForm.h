// The sea trials: the ships of the dock train as the teammates do on the training ground, and a running
// training can be finished for gold. A slot bought when all are busy starts the training by itself.
#pragma once

#include "Classes/gui/scene/training/TrainingGround.h"

class Ship;

class ShipTrainingForm : public TrainingGround {
public:
    explicit ShipTrainingForm(gui::Root* root);

private:
    Ship* selectedShip() const;
    /// Closes the sea trials and opens the training ground.
    void onAdvTrainingBtnClicked(BaseObject* sender, const vek::EventArg& arg);

    gui::Widget* makeMoneyBar() override;
    gui::Button* makeSwitchBtn() override;
    std::vector<TraineeCard*> makeCards() override;
    JsonRecord* selectedTrainee() const override;
    bool canTrain() const override;
    int coinCost() const override;
    int shownGain() const override;
    int levelCap() const override;
    int maxExpAtCap(const JsonRecord& trainee) const override;
    void sendTraining(float effect) override;
    Slots slots() const override;
    void buySlot() override;
    void stampCountdowns() override;
};
