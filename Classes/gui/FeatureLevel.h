// The features that open with the player's level, by their keys in the table new_func_level.
#pragma once

#include <string>

int featureLevel(const std::string& feature);

/// Whether features still open by level and the player has not reached this one.
bool isFeatureClosed(const std::string& feature);

/// Tells the player at which level the feature opens.
void showFeatureLevelTip(const std::string& feature);
