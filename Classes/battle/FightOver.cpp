/*
 * Shows the victory or defeat picture in the window's centre and one second later passes the
 * stored result to reportFight.
 */
#include "battle/FightOver.h"

#include "battle/FightReport.h"
#include "core/Ui.h"

namespace tavik {

bool CFightOver::init() {
    Layer::init();
    place(this, sprite(m_won ? "ui/victory.png" : "ui/lose.png"), kWindowCentre);
    scheduleOnce(&CFightOver::_requestGain, 1);
    return true;
}

void CFightOver::_requestGain() {
    reportFight(m_type, m_won, m_survivors);
}

}  // namespace tavik
