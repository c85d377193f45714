#include "Classes/entity/Dock/Dock.h"
#include "Classes/entity/Team.h"
#include "Classes/gui/scene/training/AccelForm.h"
#include "Classes/gui/scene/training/PersonItem.h"
#include "Classes/gui/scene/training/ShipOwnItem.h"
#include "Classes/gui/scene/training/ShipTrainingForm.h"
#include "Classes/gui/scene/training/TrainingForm.h"
#include "Classes/gui/scene/training/TrainingItem.h"
#include "tests/journeys/shell/BlankScreenJourney.h"

namespace {

class TrainingJourney : public BlankScreenJourney {
protected:
    static Team& team() { return thePlayer().currentTeam(); }
    static Dock& dock() { return thePlayer().currentDock(); }
};

TEST_F(TrainingJourney, Looks) {
    ui().showTrainingForm();
    form<TrainingForm>();
    settle();
    shot("ground");
    tap(ofClass<TrainingItem>().nth(2));
    shot("mode");
    ui().showShipTrainingForm();
    settle();
    shot("ships");
}

}  // namespace
