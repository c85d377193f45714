#include "tarsex/tarsex_gui/controls/SpliceImageWith9.h"

#include "tarsex/tarsex_gui/common/PictureSource.h"

namespace gui {

void SpliceImageWith9::update() {
    showMadeOn(
        *this, splicedKey(m_baseName + " " + std::to_string(m_pieceType), {{}, m_size}),
        [base = m_baseName, type = m_pieceType, size = m_size] { return spliceNine(base, type, size); });
}

}  // namespace gui
