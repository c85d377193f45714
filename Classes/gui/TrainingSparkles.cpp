/*
 * Counts the living holders, so the animation file is loaded as the count leaves zero and freed as
 * it returns there.
 */
#include "Classes/gui/TrainingSparkles.h"

#include "tarsex/tarsex_gui/ainmate/AnimationLoader.h"

namespace {

int g_users = 0;

}  // namespace

TrainingSparkles::TrainingSparkles() {
    if (g_users++ == 0) AnimationLoader::instance()->loadAnimations(kFile);
}

TrainingSparkles::~TrainingSparkles() {
    if (--g_users == 0) AnimationLoader::instance()->freeAnimations(kFile);
}

int TrainingSparkles::users() {
    return g_users;
}
