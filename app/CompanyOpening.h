#pragma once
// Making an open company database ready for work: OpenNeccessaryAccounts runs after objADO has
// been pointed at a company (or an archived year), and again after the year-end closing, the
// resumption of the current year and the opening-balance update. The main window owns one
// instance for the program run and hands it what it needs of itself through Hooks.
#include "accounts/clsAccounts.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

class QLabel;

class CompanyOpening : public QObject {
    Q_OBJECT
public:
    // What the opening needs of the main window; each may be left empty.
    struct Hooks {
        QLabel* lblCurrentDate = nullptr; // given to LoadOptions
        std::function<void(bool)> setChakkaMenusVisible; // mnuChakkeWiseStkLedger, mnuChakkeWiseStkSmry
        std::function<void()> takeBackPictureReference; // the dashboard frmBackPicture
        std::function<void()> MDIForm_Resize; // layout and start-up reminders
    };

    explicit CompanyOpening(QObject* parent = nullptr);
    ~CompanyOpening() override;

    void setHooks(Hooks hooks) { m_hooks = std::move(hooks); }

    // The whole opening, in its order. The first failing step ends it: its message is shown
    // ("Error!") and false returned, so the caller knows the company is not ready. The end of
    // the program asked for by a missing financial year (ProgramEnd) passes through.
    // strWallPaperPath is the company record's wallpaper file.
    bool OpenNeccessaryAccounts(const QString& strWallPaperPath = {});

    // "Yes" or "No" after an opening; empty before the first. Never emptied again in a run,
    // so one failed reserved ledger makes every later opening store "No".
    QString strResvAcsStatus;
    clsAccounts* clsAcLocal() const { return m_clsAcLocal.get(); }
    // The step that failed in the last opening ("" when it succeeded).
    QString failedStep() const { return m_failedStep; }

    // The reserved ledgers, in the order they are opened, with their standard group index.
    using ReservedLedger = clsAccounts::ReservedLedger;
    static const QList<ReservedLedger>& reservedLedgers() { return clsAccounts::ReservedLedgers(); }

    // Every ledger of the open company without a link row gets one naming itself.
    static void LinkNewLedgers();

public slots:
    void clsAcLocal_AccountOpened(int Status, const QString& LedgerID, int ErrNum, const QString& ErrDesc);

private:
    void repairKachiDhuhai();
    void ensureSelfVehicle();
    void ensureReservedItems();
    void openReservedLedgers();

    Hooks m_hooks;
    std::unique_ptr<clsAccounts> m_clsAcLocal;
    QString m_failedStep;
    int m_reports = 0; // AccountOpened events received
    QStringList m_added; // reserved ledgers added by this opening
};
