#pragma once
// The accessory reports (the moulding accessories handed out to parties with the issue voucher)
// and the item-wise and all-in-one purchase registers.

#include "core/ReportView.h"

// Every issue line of a period with conditions on its columns; a voucher's date, number and
// party merge, the rows of one date move as one block.
struct frmViewPathaiAssIsuReg {
    static ReportViewConfig config();
};

// Every issue line made out to one party, whatever its date, numbered from 1.
struct frmViewPartyWiseIssueofMiscItems {
    static ReportViewConfig config();
};

// Every accessory of the master: available, issued on every line ever, and the balance.
struct frmViewPathaiAccStkSmry {
    static ReportViewConfig config();
};

// Every purchase line of one stock head in a period with conditions on its columns, the bill's
// amounts shared out by the line's part of its gross.
struct frmViewItemWisePurchRegr {
    static ReportViewConfig config();
};

// Every purchase line of a period with its bill's whole header and conditions on its columns;
// a bill's header cells merge over its lines, its amounts count once in the totals, and the rows
// of one bill date move as one block.
struct frmViewPurchRegAllInOne {
    static ReportViewConfig config();
};
