#include "Classes/entity/Item.h"
#include "Classes/entity/Kitbag.h"
#include "Classes/entity/Team.h"
#include "Classes/gui/scene/teammate/TeammateInfoForm.h"
#include "Classes/gui/widget/BagGrid.h"
#include "Classes/gui/widget/EquipBar.h"
#include "tests/journeys/shell/BlankScreenJourney.h"

namespace {

class TeammateJourney : public BlankScreenJourney {
protected:
    TeammateInfoForm& openBag(Teammate* shown = nullptr) {
        ui().showTeammateInfoForm(shown);
        settle();
        return form<TeammateInfoForm>();
    }

    TeammateInfoForm& openUpgrade(const std::string& resID = "") {
        ui().showWarehouseForm(false, resID);
        settle();
        return form<TeammateInfoForm>();
    }

    static Team& team() { return *thePlayer().m_team; }
};

TEST_F(TeammateJourney, BothPagesLookFinished) {
    openBag();
    shot("bag");
    tap(picture("all_guanbianniu.png"));
    expectGone(ofClass<TeammateInfoForm>());
    openUpgrade();
    shot("upgrade");
}

}  // namespace
