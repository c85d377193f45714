// Drawing the route with a finger.
#include <algorithm>

#include "Classes/entity/Dock/SeaArea.h"
#include "Classes/gui/scene/sailing/RouteFinder.h"
#include "Classes/gui/scene/sailing/SailForm.h"
#include "Classes/gui/scene/sailing/SeaPointGrid.h"

namespace {

bool isOn(const std::vector<SailPoint*>& route, const SailPoint* point) {
    return std::ranges::find(route, point) != route.end();
}

}  // namespace

void SailForm::setFixedPath(const std::vector<std::string>& pointIds) {
    m_fixedPath.clear();
    for (const std::string& id : pointIds) {
        if (SailPoint* point = m_seaArea->getPoint(id)) m_fixedPath.push_back(point);
    }
}

// A free course takes a touch only near a cell's middle, so that a finger which strays picks up no neighbour.
// A lesson's course, whose hand draws it cell by cell, takes one anywhere in a cell of the course: a finger
// that follows the hand's fingertip touches the cells that it crosses, and no others count.
SailPoint* SailForm::pointToLink(const gui::UIEventTouchArg& arg) const {
    const engine::Vec2 touch = m_panel->convertToNodeSpace(arg.touch->getLocation());
    if (m_seaArea->m_moving) return nullptr;
    if (m_fixedPath.empty()) {
        const SeaPointGrid* cell = getSeaPointWgt(touch);
        return cell ? cell->point() : nullptr;
    }
    const std::optional<HexGrid::Cell> under = m_geometry.cellUnder(touch);
    const SeaPointGrid* cell = under ? getSeaPointWgt(under->row, under->column) : nullptr;
    return cell && isOn(m_fixedPath, cell->point()) ? cell->point() : nullptr;
}

void SailForm::onPanelTouchBegan(BaseObject*, const gui::UIEventTouchArg& arg) {
    const SailPoint* point = pointToLink(arg);
    if (!point) return;
    m_seaArea->clearPath();
    linkGrid(point);
    updatePointsState();
}

void SailForm::onPanelTouchMoved(BaseObject*, const gui::UIEventTouchArg& arg) {
    const SailPoint* point = pointToLink(arg);
    if (!point) return;
    if (!linkGrid(point)) m_seaArea->clearPath();
    updatePointsState();
}

void SailForm::onPanelTouchEnded() {
    if (!m_seaArea->m_moving && m_seaArea->m_path == m_fixedPath) onSelectedRightPath();
}

bool SailForm::linkGrid(const SailPoint* target) {
    return linkRoute(*m_seaArea, target, stepsLeft());
}

void SailForm::colourRoutePoint(int index) {
    m_seaArea->m_path[index]->m_state = routePointState(index, stepsLeft());
}

void SailForm::onRouteBtnClick() {
    setSailing(false);
    m_seaArea->clearPath();
    updatePointsState();
}
