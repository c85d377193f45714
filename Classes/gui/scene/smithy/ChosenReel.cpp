/*
 * Looks a reel up in the bag by its id, and repeats the lookup with the kept id once the watched
 * record is gone.
 */
#include "Classes/gui/scene/smithy/ChosenReel.h"

#include "Classes/entity/ComposeReelItem.h"
#include "Classes/entity/EntityMgr.h"
#include "Classes/entity/ForgeReelItem.h"
#include "Classes/entity/Kitbag.h"
#include "Classes/entity/Player.h"

namespace smithy {

template <class Reel>
Reel* ChosenReel<Reel>::choose(const std::string& itemID) {
    m_id = itemID;
    // An item of another type ends up as null here too, through the cast. The id stays stored even
    // then.
    m_reel = dynamic_cast<Reel*>(thePlayer().m_kitbag->getKitbagItem(itemID, "itemID"));
    return m_reel;
}

template <class Reel>
void ChosenReel<Reel>::findAgain() {
    if (!m_reel && !m_id.empty()) choose(m_id);
}

// The member bodies are in this source file, so other files can link only against the reel types
// instantiated here.
template class ChosenReel<ForgeReelItem>;
template class ChosenReel<ComposeReelItem>;

}  // namespace smithy
