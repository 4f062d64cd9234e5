#pragma once
// The carrier summary of a carrying day (KachiDhuhai_CarrierDetail): per carrier and moulding
// location, the bricks and tiles carried that day by the carryings that hold no carrier pay of
// their own, the kat taken off them and the pay of the carrier and of his agent on the net
// quantity. A carrying saved by the carrying voucher holds its own pay; one saved by the
// date-wise form gives it up to the summary. So each carrying pays its carrier once, through
// whichever form saved it last.
//
// A line keeps the agent it was saved with: an agent given to the carrier later takes the
// commission of later carrying days only.

#include <QDate>
#include <QString>

namespace db {
class Connection;
}

struct CarrierLine {
    QString carrier, location, agent;
    double bricks = 0, tiles = 0, katPer = 0, katQty = 0, net = 0;
    double dRate = 0, dPer = 0, dAmount = 0, agentRate = 0, agentPer = 0, agentAmount = 0;
    QString remarks;
    bool rateFound = false;

    // Kat, net quantity and both amounts from the quantities, the kat percentage and the rates.
    // An amount whose per-items is 0 keeps what it was, unless the line is new (then 0).
    void compute(bool fresh);
};

namespace CarrierSummary {

// A KachiDhuhai row, aliased K, that holds its own carrier pay (SQL condition).
QString ownPayCondition();

// Brings every summary line of day to the day's carryings as stored now (inside the caller's
// transaction): a line keeps its kat percentage, rates, agent and remark and takes its
// quantities again; kat, net and amounts are worked out again only where those changed. A line
// left without carryings goes.
void refreshDay(db::Connection& cn, const QDate& day);

}
