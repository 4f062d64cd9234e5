/*
 * Sets up and clears away what the list window tests share. A test calls start() first, then
 * openList() as often as it needs a window, and stop() at the end. The list is filled by the query
 * below, and the row a user opens travels back as a key to the caller's form, where a test can
 * read it.
 */
#pragma once
// A company database with a small city master, objADO pointed at it, the company heading set,
// and an entry form registered by name that records the keys the list window hands it.

#include "core/CompanyHeading.h"
#include "core/KeyFieldHost.h"
#include "core/frmViewLists.h"
#include "platform/ui/FormRegistry.h"
#include "tests/core/CoreTestBase.h"

#include <QApplication>
#include <QStringList>
#include <QWidget>

// Keys are appended in the order they arrive, so a test can check both how often the form was
// called and with what.
class frmTestCityHost : public QWidget, public KeyFieldHost {
    Q_OBJECT
public:
    // The object name has to equal the FormName given to the list, since the form is looked up and
    // unloaded by it.
    frmTestCityHost() { setObjectName(QStringLiteral("frmTestCityHost")); }
    void FindKeyFieldOfMaster(const QString& value) override { keys << value; }
    QStringList keys;
};

struct ListsFixture : CoreTestState {
    // The sort order fixes the grid rows: Ambala 1, Delhi 2, Kaithal 3, New Delhi 4. The first
    // field is empty and is numbered by the window.
    static constexpr const char* Query
        = "SELECT '' AS strSrNo, strCity, strState, numDistance, datOpeningDate FROM City ORDER BY strCity";

    void start()
    {
        // The base state comes first, because company is used right after it.
        CoreTestState::start();
        company->execute(QStringLiteral("CREATE TABLE City (strCity TEXT COLLATE NOCASE PRIMARY KEY, "
                                        "strState TEXT, numDistance REAL, datOpeningDate DATE)"));
        const QList<QVariantList> rows = {
            { QStringLiteral("Ambala"), QStringLiteral("Haryana"), 45.5, QStringLiteral("2024-04-01") },
            { QStringLiteral("Delhi"), QStringLiteral("Delhi"), 120.0, QStringLiteral("2024-05-12") },
            { QStringLiteral("Kaithal"), QStringLiteral("Haryana"), 0.0, QStringLiteral("2024-06-30") },
            { QStringLiteral("New Delhi"), QStringLiteral("Delhi"), 1234.5, QStringLiteral("2025-01-15") },
        };
        for (const QVariantList& r : rows)
            company->execute(QStringLiteral("INSERT INTO City VALUES (?, ?, ?, ?)"), r);
        SetCompanyHeadingSource([] {
            return CompanyHeading { QStringLiteral("Shree Ram Bricks"), QStringLiteral("Main Road"),
                QStringLiteral("Kaithal") };
        });
        ui::FormRegistry::registerForm<frmTestCityHost>();
    }

    frmViewLists* openList(const QString& title = QStringLiteral("List Of Cities"))
    {
        auto* list = ui::FormRegistry::instance<frmViewLists>();
        // Title, query and form name have to be set before Show(), which loads the list from them.
        list->ReportTitle = title;
        list->SQLQuery = QLatin1String(Query);
        list->FormName = QStringLiteral("frmTestCityHost");
        list->Show();
        list->SetFocus();
        return list;
    }

    void stop()
    {
        for (QWidget* w : QApplication::topLevelWidgets())
            w->close();
        ui::FormRegistry::unload(QStringLiteral("frmViewLists"));
        ui::FormRegistry::unload(QStringLiteral("frmTestCityHost"));
        // Runs the pending deletions now, so that no window of one test lives on into the next.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        SetCompanyHeadingSource({});
        finish();
    }
};
