/*
 * Compares the player's level with the table's.
 */
#include "Classes/gui/FeatureLevel.h"

#include "Classes/gui/Screen.h"

int featureLevel(const std::string& feature) {
    return json::asInt(tables().newFuncLevel(), feature, "level");
}

bool isFeatureClosed(const std::string& feature) {
    // Reaching the level is enough: level 10 opens a feature listed at 10.
    return thePlayer().getIsLimit() && thePlayer().level() < featureLevel(feature);
}

void showFeatureLevelTip(const std::string& feature) {
    gui::showTip(tr("item391"), tag1(featureLevel(feature)));
}
