// The fixture of journeys at sea: a veteran on a charted voyage, the sea map, and the voyage screen's parts.
#pragma once

#include <algorithm>
#include <functional>

#include "Classes/entity/Dock/Sail.h"
#include "Classes/gui/scene/sailing/SailForm.h"
#include "Classes/gui/scene/sailing/SailShip.h"
#include "Classes/gui/scene/sailing/SeaPointGrid.h"
#include "Classes/gui/scene/sailing/SeaScene.h"
#include "Classes/gui/widget/CheckPoint.h"
#include "server/model/Bag.h"
#include "server/model/Voyage.h"
#include "server/model/Wallet.h"
#include "tests/journeys/shell/BlankScreenJourney.h"

class SailingJourney : public BlankScreenJourney {
protected:
    using BlankScreenJourney::BlankScreenJourney;

    void SetUp() override {}

    /// Charts a voyage with only these events, to be resumed from the sea map.
    void charter(std::initializer_list<server::Member> events, int supplies = 150,
                 const std::string& ocean = "haiyu01") {
        editRole(As::Veteran, [&](server::Command& command) {
            server::Voyage(command).enter(ocean);
            command.state()["voyage"]["events"] = server::object(events);
            command.state()["voyage"]["buried"] = "";
            server::Wallet(command).set(server::Currency::Food, supplies);
            server::Wallet(command).set(server::Currency::Endurance, supplies);
        });
    }

    /// Resumes such a voyage.
    void setSail(std::initializer_list<server::Member> events, int supplies = 150) {
        charter(events, supplies);
        openMap();
        tapArea("Gull Bay");
        settle();
    }

    void openMap() {
        login(As::Veteran);
        AlertDialogManager::instance()->clear();
        reopenMap();
    }
    void reopenMap() { desktop().pushRoot(engine::create<SeaScene>("")); }

    /// Leaves so many cells of the bag free as the game counts them.
    static void leaveFreeCells(server::Command& command, int cells) {
        server::Bag bag(command);
        // The game does not count the cell of a compose reel.
        for (const server::Item& item : bag.items()) {
            if (item.resId() == "hc_js_2") bag.remove(item.pos);
        }
        bag.add("jswq_01", bag.freeCells() - cells);
    }

    /// How many boxes, toasts and tips have shown that message so far.
    std::ptrdiff_t timesShown(const std::string& id) const {
        const std::string words = gui::getMessageStringID(id);
        return std::ranges::count_if(
            messages(), [&](const auto& message) { return drive::readsAs(message.text, words); });
    }

    void tapArea(const std::string& name) { tap(ofClass<CheckPoint>().showing(text(name))); }
    static Sail& voyage() { return *thePlayer().m_sail; }
    static SeaArea& area() { return *voyage().getSeaArea(voyage().m_oceanID); }
    /// It has no picture of its own, and so cannot be looked for.
    SailShip& ship() {
        const std::function<SailShip*(engine::Node&)> findIn = [&](engine::Node& node) -> SailShip* {
            if (auto* found = dynamic_cast<SailShip*>(&node)) return found;
            for (const auto& child : node.getChildren()) {
                if (SailShip* found = findIn(*child)) return found;
            }
            return nullptr;
        };
        SailShip* found = findIn(form<SailForm>());
        if (!found) throw drive::Failure("the voyage has no ship");
        return *found;
    }
    Vec2 placeOf(const std::string& id) {
        return form<SailForm>().getSeaPointWgt(area().getPoint(id))->worldBox().centre();
    }
    void turnHelm() { tap(picture("quest_hangxinganniu.png")); }

    void sailTo(const std::string& id) {
        tap(placeOf(id));
        turnHelm();
    }

    void awaitStop() {
        waitUntil(
            "the ship stops", [] { return !area().m_moving; }, 120);
        settle();
    }

    /// The ids of the route's points, the ship's first.
    static std::vector<std::string> route() {
        std::vector<std::string> ids;
        for (const SailPoint* point : area().m_path) ids.push_back(point->m_id);
        return ids;
    }
};
