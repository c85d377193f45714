// Buying food and endurance for the dock in view. The question ends with its `asker`.
#pragma once

#include <string>

class BaseObject;

/// Asks whether to buy, or says why nothing can be bought. The price is shown in the style `priceFont`.
void offerShipSupply(BaseObject* asker, const std::string& priceFont);

/// The question alone, in the words of a message whose "*tag1*" is the price.
void askForShipSupply(BaseObject* asker, const std::string& messageID, const std::string& priceFont);
