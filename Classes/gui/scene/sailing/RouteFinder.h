// Finds a way round the islands of a sea area.
#pragma once

#include <vector>

class SailPoint;
class SeaArea;

/// The points that touch `point`, in the order in which the search tries them.
std::vector<SailPoint*> getNearPoints(const SeaArea& area, const SailPoint& point);

/// The points after `from`, up to and with `to`; none when they are the same or there is no way. It is the
/// first way that an A* search finds, which need not be the shortest.
std::vector<SailPoint*> AStarPath(const SeaArea& area, SailPoint* from, const SailPoint* to);
