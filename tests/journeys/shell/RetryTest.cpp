// A request whose reply is lost, and which the player sends again, ends as a plain success: its sender hears
// one outcome, and the screen and the model show what the server did once.
#include "Classes/entity/Dock/Dock.h"
#include "Classes/entity/Kitbag.h"
#include "Classes/entity/Player.h"
#include "Classes/entity/Warehouse.h"
#include "Classes/gui/scene/shipyard/ShipBagForm.h"
#include "Classes/gui/scene/shipyard/ShipPartWidget.h"
#include "Classes/gui/scene/shipyard/ShipdeployForm.h"
#include "Classes/gui/scene/shipyard/ShipyardScenes.h"
#include "Classes/gui/scene/shop/Hangar.h"
#include "Classes/gui/scene/shop/ShopForm.h"
#include "Classes/gui/scene/teammate/TeammateInfoForm.h"
#include "Classes/gui/widget/BagGrid.h"
#include "Classes/gui/widget/EquipBar.h"
#include "tarsex/tarsex_gui/forms/AlertDialog.h"
#include "tests/journeys/shell/BlankScreenJourney.h"

namespace {

class RetryJourney : public BlankScreenJourney {
protected:
    static Warehouse& store() { return *thePlayer().m_warehouse; }

    /// Offers the first locked cell of a grid and accepts it.
    void buyFirstLockedCell(BagGrid& grid) {
        const int open = grid.openCells();
        grid.gotoPage(grid.getPageIdx(open));
        wait(1);
        tap(grid.cell(open));
        expectMessage("inventory01");
        confirm();
    }

    /// The bought cell is drawn open, and the next offer counts from it.
    void expectCellBought(BagGrid& grid, int openBefore, int openInStore) {
        EXPECT_EQ(openInStore, openBefore + 1);
        wait(1.5);
        EXPECT_EQ(grid.openCells(), openBefore + 1);
        EXPECT_FALSE(grid.cell(openBefore)->isLocked());
        tap(grid.cell(openBefore + 1));
        EXPECT_EQ(expectMessage("inventory01").styles.at("*tag2*").text, "1");
        cancel();
    }

    BagGrid& teammateBag() {
        ui().showTeammateInfoForm(nullptr);
        settle();
        form<TeammateInfoForm>();
        return *all<BagGrid>().front();
    }

    BagGrid& shipBag() {
        desktop().pushRoot(engine::create<ShipdeployScene>(thePlayer().currentDock().m_usingShip));
        constexpr int kCannonPlace = 5;
        tap(form<ShipdeployForm>().partAt(kCannonPlace));
        ShipBagForm& bag = form<ShipBagForm>();
        settle();
        return *bag.equipGrid();
    }
};

TEST_F(RetryJourney, ARequestRetriedAfterALostReplyEndsAsAPlainSuccess) {
    /// Sends the request of one case, and gives the check that it ended as a plain success.
    struct Case {
        const char* name;
        const char* command;
        std::function<std::function<void()>()> send;
    };
    // Both bags use the same grid, on screens of their own.
    const auto bagCell = [this](std::function<BagGrid&()> openBag, int Warehouse::*openInStore) {
        return [this, openBag, openInStore]() -> std::function<void()> {
            BagGrid& grid = openBag();
            const int open = grid.openCells();
            buyFirstLockedCell(grid);
            return [this, &grid, open, openInStore] { expectCellBought(grid, open, store().*openInStore); };
        };
    };
    const Case cases[] = {
        {"a cell of the teammate screen's bag", "addCell",
         bagCell([this]() -> BagGrid& { return teammateBag(); }, &Warehouse::m_wareMaxCount)},
        {"a cell of a ship's bag", "addCell",
         bagCell([this]() -> BagGrid& { return shipBag(); }, &Warehouse::m_shipCellCount)},
        {"a purchase in the shop", "shopping",
         [this]() -> std::function<void()> {
             ui().showShopForm(SHOP_TYPE_WEAPON);
             settle();
             const int held = thePlayer().m_kitbag->getBagGridCount();
             tap(ofClass<Hangar>().nth(0));
             tap(picture("all_goumai.png"));
             return [this, held] {
                 expectMessage("shop01");
                 EXPECT_EQ(thePlayer().m_kitbag->getBagGridCount(), held + 1);
             };
         }},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        desktop().popReleaseRoot();
        pushScreen();
        const std::size_t sent = requests(each.command).size();
        loseNextReply(each.command);
        const std::function<void()> expectSuccess = each.send();
        tap(picture("all_queding.png").within(ofClass<AlertDialog>().showing(text("Try again?"))));
        settle();
        EXPECT_EQ(requests(each.command).size(), sent + 2);
        expectSuccess();
        shot(each.name);
    }
}

}  // namespace
