// The openers of the shipyard, of building a ship and of the deployment of one ship.
#include "Classes/entity/Dock/Ship.h"
#include "Classes/gui/Screen.h"
#include "Classes/gui/scene/shipyard/BuildShipForm.h"
#include "Classes/gui/scene/shipyard/ShipAvatarForm.h"
#include "Classes/gui/scene/shipyard/ShipBagForm.h"
#include "Classes/gui/scene/shipyard/ShipNameForm.h"
#include "Classes/gui/scene/shipyard/ShipdeployForm.h"
#include "Classes/gui/scene/shipyard/ShipyardForm.h"
#include "Classes/gui/scene/shipyard/ShipyardScenes.h"
#include "Classes/gui/widget/FoodAndEnduWidget.h"
#include "Classes/gui/widget/ShipEnduBar.h"
#include "Classes/gui/widget/ShipFoodBar.h"
#include "tarsex/tarsex_gui/controls/FontText.h"
#include "tarsex/tarsex_gui/controls/ScrollView.h"

namespace {

/// The supplies along the title, the training before the close button, and the cards in the middle.
struct ShipyardFormLayer : ShipyardForm::Layer {
    static constexpr Vec2 kCardList{480, 310};
    static constexpr float kTrainingFromRight = 165;

    // On a visit foodBar is null, and the other three supply widgets with it, so one test covers
    // the four. The training button takes its height from the title row, even when nothing was
    // appended.
    void layout() override {
        place(background, onScreen(0, 0, ALIGN_CENTER));
        TitleRow row(*this);
        if (foodBar) {
            row.append(foodBar, 45);
            row.append(enduBar, 45);
            row.append(supplyTime, 20);
            row.append(supplyBtn, 15);
        }
        place(trainingBtn, at(board->getContentSize().width - kTrainingFromRight, row.y()));
        place(cardList, at(kCardList));
    }
};

struct BuildShipFormLayer : BuildShipForm::Layer {
    void layout() override { place(backImage, onScreen(0, 0, ALIGN_CENTER)); }
};

/// The ship of the chosen type hangs from the top, behind the chained board.
struct ShipNameFormLayer : ShipNameForm::Layer {
    void layout() override {
        place(backImage, onScreen(0, 0, ALIGN_CENTER));
        place(shipImage, onScreen(0, 0, ALIGN_TOP_CENTER).anchor(kTop));
    }
};

struct ShipdeployFormLayer : ShipdeployForm::Layer {
    // Offsets count from the named screen edge: negative x goes to the left and negative y down.
    static constexpr float kExitFromRight = -50;
    static constexpr float kTitleDrop = -20;

    void layout() override {
        place(backImage, onScreen(0, 0, ALIGN_CENTER));
        place(shipImage, onScreen(0, 0, ALIGN_TOP_CENTER).anchor(kTop));
        place(foodAndEnduWidget, onScreen(0, 0, ALIGN_TOP_LEFT).anchor(kTopLeft));
        // Half its height down, the button's upper edge meets the top of the screen: 60 high, it
        // is placed 30 below.
        place(exitBtn, onScreen(kExitFromRight, -exitBtn->getContentSize().height / 2, ALIGN_TOP_RIGHT));
        place(sailBtn, onScreen(0, 0, ALIGN_BOTTOM_RIGHT).anchor(kBottomRight));
        place(listBar, onScreen(0, 0, ALIGN_BOTTOM_CENTER).anchor(kBottom));
        place(titleText, onScreen(0, kTitleDrop, ALIGN_TOP_CENTER));
    }
};

}  // namespace

// The scene opens the form itself when it becomes active. It goes on top of the present screen, to
// which the form's Exit returns by popping it.
void UIFactory::showShipyardScene() {
    desktop().pushRoot(engine::create<ShipyardScene>());
}

// A null ship is accepted: the scene then takes the first ship of the current dock, and opens no
// form if the dock is empty.
void UIFactory::showShipdeployScene(Ship* ship) {
    desktop().pushRoot(engine::create<ShipdeployScene>(ship));
}

// Pairs the form with its layer: the form makes the widgets and hands them over through layout,
// the layer places them. A new widget therefore needs a field in Parts and a line in the layer.
ShipyardForm* UIFactory::showShipyardForm() {
    return openLaidOut<ShipyardFormLayer, ShipyardForm>();
}

BuildShipForm* UIFactory::showBuildShipForm() {
    return openLaidOut<BuildShipFormLayer, BuildShipForm>();
}

ShipNameForm* UIFactory::showShipNameForm(int type) {
    return openLaidOut<ShipNameFormLayer, ShipNameForm>(type);
}

ShipdeployForm* UIFactory::showShipdeployForm(Ship* ship) {
    return openLaidOut<ShipdeployFormLayer, ShipdeployForm>(ship);
}

// Without a ship no form is opened and the result is null, so a caller must test it before use.
ShipBagForm* UIFactory::showShipBagForm(BAGTYPE bag, Ship* ship) {
    return ship ? openForm<ShipBagForm>(bag, ship) : nullptr;
}

ShipAvatarForm* UIFactory::showAvaterForm(Ship* ship) {
    return ship ? openForm<ShipAvatarForm>(ship) : nullptr;
}
