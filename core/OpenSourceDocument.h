#pragma once
// Drill-down from a ledger row to the entry that made it. The row's details text is a comma
// list: element 0 the entry's key (a voucher number, or the day for the carrying forms),
// element 2 the name of the source that wrote the row. Each source name routes to one entry
// form, opened by name through ui::FormRegistry; a form that has not registered itself there
// yet cannot be opened, and the user is told so.
//
// Voucher forms implement KeyFieldHost. The date-wise carrying form offers a date box named
// "datDate" (Text property), its grid "fGrid_DSFOE" and an invokable datDate_LostFocus(),
// which loads the day's entries.

#include <QList>
#include <QString>
#include <functional>
#include <optional>

class QWidget;

enum class SourceRouting {
    VoucherNumber, // FindKeyFieldOfMaster with the number element 0 reads as
    CarryingDayThenGrid, // the day before the first "~" into datDate, then the focus to the grid
    CarryingDayLoadNow, // the whole element into datDate, then datDate_LostFocus()
};

struct SourceDocumentRoute {
    QString sourceName; // matched exactly, case included
    QString formName;
    SourceRouting routing = SourceRouting::VoucherNumber;
};

class SourceDocuments {
public:
    // The routes in the order they are matched.
    static const QList<SourceDocumentRoute>& routes();
    static std::optional<SourceDocumentRoute> routeOf(const QString& sourceName);
    // Adds a route, or replaces the one of the same source name.
    static void add(const SourceDocumentRoute& route);

    // Where a form goes before it is shown (the main window's MDI area); the program sets it.
    static void setWindowHost(std::function<void(QWidget*)> host);
};

enum class SourceDocumentResult {
    Opened,
    TooFewElements, // no element 2: nothing to route, nothing shown
    UnknownSource, // element 2 names no source: nothing shown
    FormNotAvailable, // the source's form is not in this program yet: the user is told
};

// Opens the entry form of the row and moves it to the entry. Errors of the form pass to the
// caller; a form without the members its route needs raises vb::Error 438.
SourceDocumentResult OpenSourceDocument(const QString& details);
