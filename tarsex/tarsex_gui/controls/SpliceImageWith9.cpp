#include "tarsex/tarsex_gui/controls/SpliceImageWith9.h"

#include "tarsex/tarsex_gui/common/PictureSource.h"

namespace gui {

// A board's panels are large and often out of sight as it opens, sliding in from above: they are spliced when
// first drawn, but their pieces are looked for at once.
void SpliceImageWith9::update() {
    checkNinePieces(m_baseName, m_pieceType);
    showMadeOn(*this, splicedKey(m_baseName + " " + std::to_string(m_pieceType), {{}, m_size}),
               splicedExtent(m_size), [base = m_baseName, type = m_pieceType, size = m_size] {
                   return spliceNine(base, type, size);
               });
}

}  // namespace gui
