// A ship's card at the sea trials. Its level, name, type and experience stand on its picture, and its
// training can be finished at once for gold.
#pragma once

#include "Classes/gui/scene/training/TraineeCard.h"

class Ship;

class ShipOwnItem : public TraineeCard {
public:
    using TraineeCard::TraineeCard;

    bool init() override;
    void setItem(const std::string& sID) override;

    /// The gold that finishing the training costs with `secondsLeft` to go.
    static int accelPrice(int secondsLeft);

    int m_accelPrice = 0;

private:
    Ship* ship() const;
    Trainee* trainee() const override;
    float portraitFoot() const override;
    bool isTraining() const override;
    void catchUp() override;
    void endTraining() override;
    void onUpSpeedBtnClicked() override;
    void upSpeedMB();
};
