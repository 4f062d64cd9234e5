#pragma once
// The company index CMP_INFO.SYS of the data folder: fixed 1624-byte records of Windows-1252
// text, one per company, and the company folders <n>.CMP beside it. Every operation opens the
// file, does its work and closes it again; a rewrite goes through BFR.TMP renamed into place,
// so an interrupted write leaves the old index whole.

#include <QList>
#include <QPair>
#include <QString>
#include <QVariant>
#include <functional>

struct CompanyRecord {
    qint32 numCompNo = 0;
    QString strCompName;
    QString strNickName;
    QString strAddress;
    QString strDistrict;
    QString strState;
    QString strPINCode;
    QString strDealsIn;
    QString strPhoneOff;
    QString strPhoneResi;
    QString strFax;
    QString strEmail;
    QString strCompPassword; // only a marker: blank = no password (the hash lives in Config.mdb)
    QString strLST;
    QString strCST;
    QString strIncomeTaxNo;
    QString strVAT;
    QString strWallPaperPath;

    static constexpr int RecordLength = 1624;
    // The record's bytes: texts cut or blank-padded to their widths, the number little-endian.
    QByteArray toBytes() const;
    // Fields read back trimmed; a short record is padded with blanks first.
    static CompanyRecord fromBytes(const QByteArray &bytes);

    // Name, width pairs of the seventeen text fields in file order (tests, forms).
    static const QList<QPair<QString, int>> &textFields();
    QString field(const QString &name) const;
    void setField(const QString &name, const QString &value);
};

// The record of the company open in the main window; replaced only when a company is opened.
extern CompanyRecord CurrentCompany;

class CompanyIndex {
public:
    explicit CompanyIndex(const QString &dataFolder);

    QString dataFolder() const { return m_folder; } // with trailing "/"
    QString indexPath() const; // the existing file in any letter case, else <folder>CMP_INFO.SYS
    void ensureExists() const; // an empty index when the folder has none

    int recordCount() const;
    QList<CompanyRecord> records() const;

    // 1000, 2000, ...: the first n for which no entry "<n>*.CMP" exists in the folder.
    qint32 NextCompanyNumber() const;
    // Record number (from 1) of the first match or -1; buffer gets the last record read.
    // By number: the leading digits of the key; by name: trimmed, without regard to case.
    int FindCompanyRecord(const QVariant &key, bool byNumber, CompanyRecord *buffer = nullptr) const;
    // Appends after the last record; returns its record number.
    int append(const CompanyRecord &record) const;
    void rewrite(int recordNumber, const CompanyRecord &record) const;
    // Takes every record of that number out of the index; the folder stays.
    void RemoveCompanyRecord(qint32 number) const;
    // (trimmed name, number) for each entry *.CMP of the folder that has a record.
    QList<QPair<QString, qint32>> listCompanies() const;

    QString companyFolder(qint32 number) const; // <folder><n>.CMP/

    // Tests only: runs after BFR.TMP is written and before it replaces the index.
    static std::function<void()> beforeReplaceHook;

private:
    void writeAllRecords(const QList<CompanyRecord> &records) const;

    QString m_folder;
};
