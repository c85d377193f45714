// What pub candidates and teammates have in common, and the names and pictures of their traits.
#pragma once

#include <string>

#include "Classes/JsonWraper.h"
#include "Classes/entity/Entity.h"
#include "engine/base/Color.h"

/// An adventurer's "occ": the way it fights.
enum Occupation { OCC_SWORD = 1, OCC_GUN, OCC_SCHOLAR, OCC_ROGUE };

/// An adventurer's "subOcc": its job on board.
enum SubOccupation { SUB_OCC_HELMSMAN = 1, SUB_OCC_CRAFTSMAN, SUB_OCC_OFFICER, SUB_OCC_PRIEST };

/// The lookups by occupation answer a single space for a number that names none.
class Adventurer : public JsonWraper<Entity> {
public:
    explicit Adventurer(const Json::Value& json);

    /// Sets "icon" and "img"; a hero raised above the quality of its kind gets the finer pair.
    void setAdventurerImg();

    /// "D" to "S" give 1 to 5, anything else 0.
    static int getIntQuality(const std::string& letter);
    /// The quality badge; empty below quality 1.
    static std::string getQualityImgPath(int quality);
    static std::string getSmallerQualityImgPath(int quality);
    /// The ground of a battle card.
    static std::string getQualityBackImge(int quality);

    static std::string getOcc(int occ);
    static std::string getSubOcc(int subOcc);
    /// `all` picks the icon of the common sheet rather than that of the team screens.
    static std::string getOccImgPath(int occ, bool all);
    static std::string getSubOccImgPath(int subOcc);
    static std::string getSubOccImgPath(int subOcc, bool all);

    /// Green for 1, white for 0, red for anything else.
    static engine::Color3 getColor(int kind);
};
