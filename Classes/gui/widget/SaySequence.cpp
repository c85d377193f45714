/*
 * Keeps a band moving with two rows that leapfrog: every half period the row that has left on the
 * left is put back on the right.
 */
#include "Classes/gui/widget/SaySequence.h"

#include "tarsex/tarsex_gui/common/Placement.h"

namespace gui {

bool SaySequence::init() {
    m_firstRow = add<SailSayForm>(this, unplaced(), m_layout, m_height);
    m_secondRow = add<SailSayForm>(this, unplaced(), m_layout, m_height);
    return true;
}

void SaySequence::runSayLayout() {
    const float halfPeriod = m_period / 2;
    m_firstRow->RunSayAction(-m_firstRow->GetSelfWidth(), halfPeriod);
    m_secondRowIsNext = true;
    updateTime(halfPeriod);
    schedule(&SaySequence::updateTime, halfPeriod);
}

// Two widths in twice the half period is the same speed as the first row's opening move, so the
// rows stay joined.
void SaySequence::updateTime(float elapsed) {
    SailSayForm* row = m_secondRowIsNext ? m_secondRow : m_firstRow;
    m_secondRowIsNext = !m_secondRowIsNext;
    row->SetSaysPoint();
    row->RunSayAction(-2 * row->GetSelfWidth(), 2 * elapsed);
}

}  // namespace gui
