/*
 * Names a cell by its row and its column counted from 1, and marks cells as passed.
 */
#include "Classes/entity/Dock/SailPoint.h"

SailPoint::SailPoint(int x, int y, SAILPOSSTATE state)
    : m_x(x),
      m_y(y),
      m_state(state),
      m_id(std::to_string(y) + (x + 1 < 10 ? "0" : "") + std::to_string(x + 1)) {}

void SailPoint::markPassed() {
    m_passed = true;
    m_state = SAILPOS_PASSED;
}
