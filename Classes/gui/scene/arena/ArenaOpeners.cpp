// The openers of the arena's forms.
#include "Classes/gui/Screen.h"
#include "Classes/gui/scene/arena/ArenaFightForm.h"
#include "Classes/gui/scene/arena/ArenaRankForm.h"
#include "Classes/gui/scene/arena/TournamentRankForm.h"

// Opening the form is enough: its entry() asks for the opponents, so callers need not fetch them
// first.
ArenaFightForm* UIFactory::showArenaFightForm() {
    return openForm<ArenaFightForm>();
}

ArenaRankForm* UIFactory::showArenaRankForm() {
    return openForm<ArenaRankForm>();
}

TournamentRankForm* UIFactory::createTournamentRankForm() {
    return openForm<TournamentRankForm>();
}
