#pragma once
// The two-sided statements (profit and loss, balance sheet) as rows of cells, and the one
// source of their balances: Ac_qry4PL_BS, one net balance per ledger on its side. The views
// copy the rows into their grids; the arithmetic is done in paise.

#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>

// One ledger's balance at the period's end.
struct StatementLedger {
    QString ledger;
    QString group; // strSecondaryGroupName
    QString showIn; // TA, PL or BS
    QString primary; // strPrimaryGroupName
    double hierarchy = 0;
    qint64 drPaise = 0;
    qint64 crPaise = 0;
};

// Every ledger with a balance for the period (start and end as the date boxes hold them), by
// group name (forSheet: by hierarchy, primary group, group and ledger).
QList<StatementLedger> ReadStatementLedgers(const QString& start, const QString& end, bool forSheet);

QString FormatPaise(qint64 paise); // "#0.00"
qint64 ToPaise(double amount);

// Rows of cells; each side fills its own columns from the first row down.
class TwoSidedSheet {
public:
    explicit TwoSidedSheet(int cols = 8);
    int cols() const { return m_cols; }
    int rowCount() const { return int(m_rows.size()); }
    int appendRow();
    QString cell(int r, int c) const;
    void setCell(int r, int c, const QString& text);
    // The row below the last row with text in either column (appended when it does not exist
    // yet); the first row when neither column holds text.
    int NextFreeRowOfSide(int colA, int colB);
    // A row whose every cell holds 50 of ch.
    int appendRule(QChar ch);
    void setBold(int r, int c) { m_bold.insert(qint64(r) << 16 | c); }
    bool isBold(int r, int c) const { return m_bold.contains(qint64(r) << 16 | c); }
    const QList<QStringList>& rows() const { return m_rows; }

private:
    int m_cols;
    QList<QStringList> m_rows;
    QSet<qint64> m_bold;
};

// The trading and profit and loss statement.
struct PLInput {
    QList<StatementLedger> ledgers; // by group name
    double gpPercentage = 0; // above 0: manual gross profit
    double closingStockBox = 0; // normal mode: a typed closing stock (0: the "Closing Stock" ledgers)
    QString purchase = QStringLiteral("Purchase Accounts");
    QString sale = QStringLiteral("Sale Accounts");
    QString directExpenses = QStringLiteral("Direct Expenses");
    QString directIncome = QStringLiteral("Direct Income");
};
struct PLResult {
    TwoSidedSheet sheet { 8 };
    double closingStock = 0;
    QString profitLoss; // "Net Profit" or "Net Loss"
    double profitLossAmount = 0; // not negative
};
PLResult BuildPLStatement(const PLInput& in);

// The balance sheet.
struct BSInput {
    QList<StatementLedger> ledgers; // by hierarchy, primary group, group, ledger
    bool manualGP = false;
    double closingStock = 0;
    QString profitLoss;
    double profitLossAmount = 0;
    QString currentAssets = QStringLiteral("Current Assets");
};
struct BSResult {
    TwoSidedSheet sheet { 10 };
    qint64 liabilitiesPaise = 0; // totals as shown
    qint64 assetsPaise = 0;
    qint64 differencePaise = 0; // assets less liabilities
};
BSResult BuildBalanceSheet(const BSInput& in);
