// The reel that a form of the smithy has chosen from the bag. Sorting the bag, on a screen above the form
// too, makes new records of the bag's items; the choice keeps the reel's id and finds its new record again.
#pragma once

#include <string>

#include "engine/base/Trackable.h"

namespace smithy {

/// For a ForgeReelItem or a ComposeReelItem.
template <class Reel>
class ChosenReel {
public:
    /// Chooses the bag's reel of that id, and returns it; null when the bag has none.
    Reel* choose(const std::string& itemID);
    /// Once the bag has been sorted: the new record of the reel chosen, while the bag still holds it.
    void findAgain();

    Reel* get() const { return m_reel; }
    Reel* operator->() const { return m_reel; }
    operator Reel*() const { return m_reel; }

private:
    engine::Watch<Reel> m_reel;
    std::string m_id;
};

}  // namespace smithy
