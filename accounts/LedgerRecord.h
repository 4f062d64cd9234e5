#pragma once
// What the accounting engine needs to open a ledger on the system's behalf.
#include <QDate>
#include <QString>

struct LedgerRecord {
    QDate datDate;
    QString strLedgerName;
    int numGroupIndex = 0;
    QString strNickName;
    double numOpeningBalance = 0;
    QString strDrCr;
    QString strMiscInfo;
    QString strDefOpposition;
    QString strAddress;
    QString strPhone;
    double numDepriciationRate = 0;
    bool chkAutoFilterTax = false;
    QString strTaxDescription;
    double numTaxRate = 0;
    QString strTaxEntryGoesTo;
    bool chkAutoOpened = false;
};
