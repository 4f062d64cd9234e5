#pragma once
// A company for the ledger views: the accounting ledgers of AccountsEnv, the financial year read
// as the program reads it, general vouchers written as the general voucher writes them, and
// recording windows for the drill-down targets this program does not have yet.
#include "AccountsEnv.h"
#include "tests/support/FormDriving.h"

#include "accounts/frmAc_CreateLedger.h"
#include "accounts/frmAc_Voucher.h"
#include "controls/nedo/Nedo.h"

#include "core/CompanyHeading.h"
#include "core/KeyFieldHost.h"
#include "core/ReportView.h"
#include "core/rptCommon.h"
#include "platform/ui/FormRegistry.h"

#include <QApplication>
#include <QWidget>

// Records the keys it is asked to show (general voucher and ledger master are other areas' work).
class RecordingForm : public QWidget, public KeyFieldHost {
public:
    explicit RecordingForm(const QString& name) { setObjectName(name); }
    void FindKeyFieldOfMaster(const QString& value) override { keys << value; }
    QStringList keys;
};

struct LedgerViewsEnv : AccountsEnv {
    LedgerViewsEnv()
    {
        objADO->Initialize_fYearVars();
        SetCompanyHeadingSource([] {
            return CompanyHeading { QStringLiteral("Tejora Bricks"), QStringLiteral("Kiln Road"),
                QStringLiteral("Sonipat") };
        });
        for (const char* name : { "frmSaleVoucher" }) {
            const QString n = QLatin1String(name);
            if (ui::FormRegistry::isRegistered(n))
                continue;
            ui::FormRegistry::registerForm(n, [n]() -> QWidget* {
                if (QWidget* w = ui::FormRegistry::find(n))
                    return w;
                auto* w = new RecordingForm(n);
                ui::FormRegistry::add(w, n);
                return w;
            });
        }
    }
    ~LedgerViewsEnv()
    {
        rstBFR_TB.reset();
        rstBFR_VM.reset();
        rstBFR_Entries.reset();
        testsupport::unloadForms();
        rptCommon::releaseShared();
    }

    // The engine's buffers read as the program reads them when the company opens, so the
    // general voucher finds the vouchers written here.
    void readBuffers() { CreateBuffers(QStringLiteral("All")); }

    // The voucher id the real general voucher shows; 0 when it is not open.
    static qint64 shownVoucherID()
    {
        auto* v = qobject_cast<frmAc_Voucher*>(ui::FormRegistry::find(QStringLiteral("frmAc_Voucher")));
        return v ? v->currentVoucherID() : 0;
    }

    // The ledger the real ledger master shows; empty when it is not open.
    static QString shownLedger()
    {
        auto* m = qobject_cast<frmAc_CreateLedger*>(ui::FormRegistry::find(QStringLiteral("frmAc_CreateLedger")));
        return m ? m->strLedgerName->text() : QString();
    }

    static RecordingForm* recorded(const char* name)
    {
        return dynamic_cast<RecordingForm*>(ui::FormRegistry::find(QLatin1String(name)));
    }

    void ledger(const QString& name, double opening, const QString& side,
        const QString& group = QStringLiteral("Sundry Debtors"), const QString& nick = {})
    {
        exec(QStringLiteral("INSERT INTO Ac_LedgerMaster (strLedgerName, strNickName, strSecondaryGroupName, "
                            "numOpeningBalance, strDrCr) VALUES (?, ?, ?, ?, ?)"),
            { name, nick.isEmpty() ? QVariant() : QVariant(nick), group, opening, side });
    }

    // A general voucher of one pair: drLedger debited, crLedger credited with amount.
    int voucher(const QString& date, const QString& drLedger, const QString& crLedger, double amount,
        const QString& narration = {})
    {
        const int id = m_nextVoucher++;
        exec(QStringLiteral("INSERT INTO Ac_VoucherMaster (numVoucherID, numVoucherNo, strVoucherTypeID, "
                            "datVoucherDate, strNaration) VALUES (?, ?, 'Journal', ?, ?)"),
            { id, id + 100, date, narration });
        exec(QStringLiteral("INSERT INTO Ac_Entries_Ac (numVoucherID, strDrSideLgrID, numDrAmount, strCrSideLgrID, "
                            "numCrAmount) VALUES (?, ?, ?, ?, ?)"),
            { id, drLedger, amount, crLedger, amount });
        return id;
    }

    // The trial balance's closing text of a ledger ("120.00 Dr").
    QString trialBalance(const QString& ledger)
    {
        const auto e = db::QueryCatalog::expand(
            QStringLiteral("SELECT ClosingBalance FROM Ac_TB_NoDates_Final WHERE strLedgerName = ?"));
        const auto rows = check.rows(e.sql, { ledger });
        return rows.isEmpty() ? QString() : rows.first().first().toString();
    }

private:
    int m_nextVoucher = 1;
};
