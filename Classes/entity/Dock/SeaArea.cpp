/*
 * Holds one ocean's grid as a row-by-row list of cells, and fills it from the server's area
 * record. The path and the treasure list point into that grid, which owns the cells. The path's
 * first cell is the ship's, and it is kept even when the route is cleared, so the path is never
 * left empty here.
 */
#include "Classes/entity/Dock/SeaArea.h"

#include <algorithm>

#include "Classes/entity/Records.h"
#include "Classes/res_mgr/ConfigDataCenter.h"
#include "tarsex/serializers/JsonAccess.h"
#include "tarsex/tarsex_utils/VekCString.h"

namespace {

constexpr char kGateImage[] = "event_chuansong1.png";
constexpr char kIslandImage[] = "event_dao.png";
constexpr char kTreasureImage[] = "event_baozang.png";

/// A cell's id is one digit for the row and up to three for the column, counted from 1.
constexpr std::size_t kColumnDigits = 3;

std::string imageOfEvent(const std::string& eventID) {
    return json::asString(ConfigDataCenter::instance()->sailEvent(), eventID, "iconPath");
}

}  // namespace

SeaArea::SeaArea(int rows, int columns, std::string islandImage)
    : m_columns(std::max(columns, 1)),
      m_rows(std::max(rows, 1)),
      m_islandImage(islandImage.empty() ? kIslandImage : std::move(islandImage)) {
    for (int y = 0; y < m_rows; ++y) {
        for (int x = 0; x < m_columns; ++x)
            m_points.push_back(std::make_unique<SailPoint>(x, y, SAILPOS_NORMAL));
    }
    // The ship starts in the last row's first column; the minimum of 1 for both sizes makes sure
    // that this cell exists.
    m_path = {getPoint(m_rows - 1, 0)};
}

SailPoint* SeaArea::getPoint(int row, int column) const {
    const bool inside = row >= 0 && row < m_rows && column >= 0 && column < m_columns;
    // With 5 columns, row 2 and column 3 give index 3 + 2 * 5 = 13.
    return inside ? m_points[column + row * m_columns].get() : nullptr;
}

SailPoint* SeaArea::getPoint(const std::string& id) const {
    if (id.empty()) return nullptr;
    const int row = vek::VekCString::string2Int(id.substr(0, 1).c_str());
    // "312" gives row 3 and column index 11, as ids count columns from 1 but the grid from 0.
    const int column = vek::VekCString::string2Int(id.substr(1, kColumnDigits).c_str()) - 1;
    return getPoint(row, column);
}

int SeaArea::getShipIndex() const {
    const SailPoint& ship = *m_path.front();
    return ship.m_x + m_columns * ship.m_y;
}

bool SeaArea::isAllPassed() const {
    return std::ranges::all_of(m_points, &SailPoint::m_passed);
}

void SeaArea::clearPath() {
    for (SailPoint* point : m_path) point->m_state = SAILPOS_NORMAL;
    m_path.resize(1);
}

void SeaArea::setShipPoint(const std::string& id) {
    clearPath();
    if (SailPoint* point = getPoint(id)) m_path.front() = point;
    // Follows clearPath, which sets the ship's cell to normal as well. An unknown id leaves the
    // ship where it was.
    m_path.front()->markPassed();
    m_moving = false;
}

void SeaArea::load(const Json::Value& areaRec) {
    m_buffs = json::at(areaRec, "buffLst");
    setShipPoint(json::asString(areaRec, "nowPoint"));
    m_endPoint = json::asString(areaRec, "endPoint");
    // Later pictures replace earlier ones on the same cell: the gate comes first, then the events,
    // and the raiders last.
    showImage(m_endPoint, kGateImage);

    const Json::Value& events = json::at(areaRec, "showEvent");
    for (const std::string& id : records::memberNames(events)) showEvent(id, json::asString(events, id));
    for (const Json::Value& id : json::at(areaRec, "beenPoint")) {
        if (SailPoint* point = getPoint(json::asString(id))) point->markPassed();
    }
    const Json::Value& raiders = json::at(areaRec, "taskKeltra");
    showImage(json::asString(raiders, "key"), imageOfEvent(json::asString(raiders, "value")));
    m_treasureCount = json::asInt(areaRec, "treasureCount");
}

SailPoint* SeaArea::showImage(const std::string& id, const std::string& image) {
    SailPoint* point = getPoint(id);
    if (point) point->m_image = image;
    return point;
}

void SeaArea::showEvent(const std::string& id, const std::string& eventID) {
    SailPoint* point = showImage(id, imageOfEvent(eventID));
    if (!point) return;
    // An island is known by its event's icon, so the test must come before the area's own island
    // picture replaces it. Marking it passed keeps isAllPassed from waiting for a visit to it.
    point->m_island = point->m_image == kIslandImage;
    if (point->m_island) {
        point->m_image = m_islandImage;
        point->markPassed();
    }
    if (point->m_image == kTreasureImage) m_treasurePoints.push_back(point);
}

void SeaArea::showTreasure(const std::string& id) {
    if (SailPoint* point = showImage(id, kTreasureImage)) m_treasurePoints.push_back(point);
}

void SeaArea::reset() {
    // Overwrites the cells in place instead of making new ones, so the pointers in m_path stay
    // valid.
    for (const auto& point : m_points) *point = SailPoint(point->m_x, point->m_y, SAILPOS_NORMAL);
    m_moving = false;
    m_treasurePoints.clear();
    m_buffs = Json::Value();
}
