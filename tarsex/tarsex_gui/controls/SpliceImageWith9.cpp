#include "tarsex/tarsex_gui/controls/SpliceImageWith9.h"

#include "tarsex/tarsex_gui/common/PictureSource.h"

namespace gui {

void SpliceImageWith9::update() {
    showBitmapOn(*this, spliceNine(m_baseName, m_pieceType, m_size));
}

}  // namespace gui
