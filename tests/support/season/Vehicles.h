#pragma once
// The vehicle reports' addition to the season company (01-09-2024 to 05-09-2024): money booked
// to the vehicles, and two diesel fills of the tractor with its hour meter.
//
//   Date        Voucher                            Vehicle    Ledgers                         Amount
//   02-09-2024  payment 2, "Diesel"                PB10 1234  Diesel A/c Dr / Cash Cr          1000
//   03-09-2024  receipt 2, "Tractor Hire"          PB10 1234  Cash Dr / Ram Traders Cr         3000
//   04-09-2024  general voucher 12 (Journal),      PB10 5678  Other Vehicle Expenses Dr /       500
//               "Truck repair"                                Cash Cr
//   01-09-2024  material issue 2 to Ramesh Agent   PB10 1234  Deisel 50 Ltr, meter 1000
//   05-09-2024  material issue 3 to Ramesh Agent   PB10 1234  Deisel 40 Ltr, meter 1010
//
// Vehicle profit and loss, 01-09..05-09-2024: PB10 1234 income 3000, expenses 1000, profit 2000;
// PB10 5678 expenses 500 (Cash is no trading or profit-and-loss ledger), loss 500.
// Diesel average: PB10 1234 worked 10 h between the fills, 0.25 h a litre, 4.00 litres an hour.
//
// Ledgers after it: Cash 13900 Dr (+1500), Diesel A/c 3500 Dr, Other Vehicle Expenses 500 Dr,
// Ram Traders 8250 Dr; the debit total stays 134486. The issues move no ledger; the diesel at the
// Coal Yard falls by 90 Ltr. Nothing before 01-09-2024 moves.

// Included at the end of SeasonFixture.h, which declares seasonVehicles().

#include "accounts/frmPaymentVoucher.h"
#include "accounts/frmReceiptVoucher.h"
#include "purchases/frmMaterialIssueVoucher.h"

namespace testsupport {

inline void dieselFill(const QDate& date, const QString& litres, const QString& meter)
{
    ui::TestScript script;
    auto* form = SeasonFixture::openAt<frmMaterialIssueVoucher>(date, 1100, 650);
    typeInto(form->strIssuedTo, QStringLiteral("Ramesh Agent"));
    putRows(form->fGrid_DSFOE, { { "1", "Issue", "Deisel", litres, "Ltr", "0", "0", "Tractor" } });
    form->ApplyDieselRule();
    typeInto(form->strVehicleNo, QStringLiteral("TR"));
    form->numMeterReading->setText(meter);
    SeasonFixture::saveAndClose(form, form->cmdSave, script, "diesel fill");
}

inline void seasonVehicles()
{
    {
        ui::TestScript script;
        auto* f = SeasonFixture::openAt<frmPaymentVoucher>(QDate(2024, 9, 2), 700, 600);
        typeInto(f->strDrSideLgrID, QStringLiteral("Diesel A/c"), Qt::Key_Tab);
        typeInto(f->numAmount, QStringLiteral("1000"), Qt::Key_Tab);
        typeInto(f->strCrSideLgrID, QStringLiteral("Cash"), Qt::Key_Tab);
        typeInto(f->strNaration, QStringLiteral("Diesel"), Qt::Key_Tab);
        typeInto(f->strVehicleNo, QStringLiteral("TR"), Qt::Key_Tab);
        SeasonFixture::saveAndClose(f, f->cmdSave, script, "vehicle payment");
    }
    {
        ui::TestScript script;
        auto* f = SeasonFixture::openAt<frmReceiptVoucher>(QDate(2024, 9, 3), 700, 600);
        typeInto(f->strCrSideLgrID, QStringLiteral("Ram Traders"), Qt::Key_Tab);
        typeInto(f->numAmount, QStringLiteral("3000"), Qt::Key_Tab);
        typeInto(f->strDrSideLgrID, QStringLiteral("Cash"), Qt::Key_Tab);
        typeInto(f->strNaration, QStringLiteral("Tractor hire"), Qt::Key_Tab);
        typeInto(f->strVehicleNo, QStringLiteral("TR"), Qt::Key_Tab);
        SeasonFixture::saveAndClose(f, f->cmdSave, script, "vehicle receipt");
    }
    SeasonFixture::voucher(12, QStringLiteral("Journal"), QDate(2024, 9, 4),
        { "D:Other Vehicle Expenses:500", "C:Cash:500" }, QStringLiteral("Truck repair"), QStringLiteral("PB10 5678"));
    dieselFill(QDate(2024, 9, 1), QStringLiteral("50"), QStringLiteral("1000"));
    dieselFill(QDate(2024, 9, 5), QStringLiteral("40"), QStringLiteral("1010"));
}

}
