// Finds a way round the islands of a sea area.
#pragma once

#include <vector>

#include "Classes/entity/Dock/SailPoint.h"

class SeaArea;

/// The points that touch `point`, in the order in which the search tries them.
std::vector<SailPoint*> getNearPoints(const SeaArea& area, const SailPoint& point);

/// The points after `from`, up to and with `to`; none when they are the same or there is no way. It is the
/// first way that an A* search finds, which need not be the shortest.
std::vector<SailPoint*> AStarPath(const SeaArea& area, SailPoint* from, const SailPoint* to);

/// Green while `steps` reach the route's point at `index`, red beyond; the ship's point is index 0.
SAILPOSSTATE routePointState(int index, int steps);

/// Extends the area's route along the way to `target` and colours what it adds. False when the new part meets
/// the route, the ship's point included; it is added all the same.
bool linkRoute(SeaArea& area, const SailPoint* target, int steps);
