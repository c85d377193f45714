/*
 * Shows a bar spliced from its caps and middle, both when it is initialised and after each new
 * size. The shorter constructor delegates to the longer one, so both kinds of bar share one path
 * through update().
 */
#include "tarsex/tarsex_gui/controls/SpliceImageWith3.h"

#include "tarsex/tarsex_gui/common/PictureSource.h"

namespace gui {

SpliceImageWith3::SpliceImageWith3(Root* root, std::string left, std::string middle, engine::Size size)
    : SpliceImageWith3(root, std::move(left), std::move(middle), "", size) {}

SpliceImageWith3::SpliceImageWith3(Root* root, std::string left, std::string middle, std::string right,
                                   engine::Size size)
    : Widget(root),
      m_left(std::move(left)),
      m_middle(std::move(middle)),
      m_right(std::move(right)),
      m_size(size) {}

bool SpliceImageWith3::init() {
    update();
    return true;
}

void SpliceImageWith3::update() {
    m_size = resolveAutoSize(m_size, m_left);
    // The key holds each input of spliceThree(), since bars that differ in just one of them need
    // different pictures. The empty origin means no gaps.
    showMadeOn(*this, splicedKey(m_left + "|" + m_middle + "|" + m_right, {{}, m_size}),
               [left = m_left, middle = m_middle, right = m_right, size = m_size] {
                   return spliceThree(left, middle, right, size);
               });
}

void SpliceImageWith3::setNewSize(engine::Size size) {
    m_size = size;
    update();
}

}  // namespace gui
