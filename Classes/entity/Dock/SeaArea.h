// One ocean's grid, with the ship's place on it, the planned route and the buffs in force.
#pragma once

#include <json/value.h>

#include <memory>
#include <string>
#include <vector>

#include "Classes/entity/Dock/SailPoint.h"

class SeaArea {
public:
    /// The grid has at least one cell, and the ship starts in the first cell of the last row. Its islands
    /// show `islandImage`, the ocean's own kind of island, or a green one when that is empty.
    SeaArea(int rows, int columns, std::string islandImage = "");

    /// Null when the cell lies outside the grid.
    SailPoint* getPoint(int row, int column) const;
    SailPoint* getPoint(const std::string& id) const;
    /// The index of the ship's cell in m_points.
    int getShipIndex() const;
    bool isAllPassed() const;

    /// Drops the planned route, keeping the ship's cell.
    void clearPath();
    /// Moves the ship and drops the route; an id that names no cell leaves the ship where it is.
    void setShipPoint(const std::string& id);
    /// Takes over the map of the server's area record: ship, gate, events and visited cells.
    void load(const Json::Value& areaRec);
    /// Marks a cell as holding treasure.
    void showTreasure(const std::string& id);
    void reset();

    Json::Value m_buffs;
    Json::Value m_lastBuffs;  ///< The buffs before the last step.
    int m_columns;
    int m_rows;
    std::string m_endPoint;  ///< The id of the cell with the gate.
    int m_treasureCount = 0;
    bool m_moving = false;  ///< A step is under way.
    bool m_flipX = false;
    bool m_flipY = false;
    bool m_opened = false;  ///< The player has reached this ocean.
    std::string m_shipImage = "quest_ship.png";
    std::string m_islandImage;                         ///< What an island on this grid looks like.
    std::vector<std::unique_ptr<SailPoint>> m_points;  ///< Row after row.
    std::vector<SailPoint*> m_path;                    ///< The ship's cell, then the route; never empty.
    std::vector<SailPoint*> m_treasurePoints;

private:
    SailPoint* showImage(const std::string& id, const std::string& image);
    void showEvent(const std::string& id, const std::string& eventID);
};
