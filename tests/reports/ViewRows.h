#pragma once
// The rows of tst_ReportViewsAsData come from one file per area in tests/reports/rows/: each file
// registers its function with TEJORA_VIEW_ROWS and adds its rows with viewrows::row, so areas add
// views without touching each other's rows.

#include <QList>
#include <QString>
#include <QStringList>

namespace viewrows {

using Rows = QList<QStringList>;
using AddRows = void (*)();

// Registers an area's rows; called from a static initialiser of its file.
int add(AddRows rows);
const QList<AddRows>& all();

// One view as data; the columns are those of tst_ReportViewsAsData::viewShowsItsRows_data.
void row(const char* name, const QString& form, const QString& fixture, const QStringList& filter,
    const QString& caption, const QStringList& headings, const Rows& rows, const QStringList& totals,
    const QList<int>& hidden = {}, const QStringList& conditions = {}, const QStringList& drill = {});

}

#define TEJORA_VIEW_ROWS(fn)                                                                                          \
    static void fn();                                                                                                  \
    [[maybe_unused]] static const int fn##_registered = viewrows::add(&fn);                                           \
    static void fn()
