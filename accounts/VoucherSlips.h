#pragma once
// The printed forms of a general voucher: the cash receipt (report layout rptAC_CashReceipt or
// the 80-column text page LGR.txt) and the debit or credit note (rptAC_DrCrNote). Every value
// comes from the voucher window as it stands, apart from the company's heading and the party's
// address. A receipt reads its party and its payment from its first two lines only (the text
// page names the first credit line anywhere as the party).

#include "platform/report/Report.h"
#include "platform/report/ReportPreviewWindow.h" // Report::previewWindow() needs the complete type

#include <QDate>
#include <QList>
#include <QString>

struct SlipLine {
    QString side; // "Dr" or "Cr"
    QString ledger;
    QString debit; // the amount cells as the grid holds them
    QString credit;
};

struct SlipData {
    QString title; // a note: "Debit Note" or "Credit Note"
    QString voucherNo;
    QDate date;
    QString dateText; // as the date box shows it
    QString naration;
    QString partyAddress; // a note: the party's address from the ledger list
    bool showNumber = true;
    bool partyOnDebit = false; // a note: the party is the debited account (as on a debit note)
    QList<SlipLine> lines;
};

class rptAC_CashReceipt : public Report {
    Q_OBJECT
public:
    explicit rptAC_CashReceipt(QObject* parent = nullptr);
    static rptAC_CashReceipt& shared();
    // Sets the labels from the slip and refreshes.
    void fill(const SlipData& slip);
};

class rptAC_DrCrNote : public Report {
    Q_OBJECT
public:
    explicit rptAC_DrCrNote(QObject* parent = nullptr);
    static rptAC_DrCrNote& shared();
    void fill(const SlipData& slip);
};

// The report layouts filled and shown (Preview) or printed on the default printer.
void ShowCashReceipt(const SlipData& slip, bool Preview);
void ShowDrCrNote(const SlipData& slip, bool Preview);
// Writes the text receipt to path (replaced when present), then previews or prints it.
void PrintCashReceiptTextPage(const SlipData& slip, const QString& path, bool Preview);
