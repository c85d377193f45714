// The openers of forms that the game does not have. A feature that brings one defines it in its own folder.
#include "Classes/gui/UIFactory.h"
