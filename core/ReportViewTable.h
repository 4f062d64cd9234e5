#pragma once
// The frame's settings that change from one report view to the next where no single default
// serves them all: the grid's status-bar hint, the tips of Print and Preview, where the "Auto
// Refresh" box shows, whether a reload waits for the filter dialog to close, how wide the common
// report's closing rule is and what lets the range totals' Ctrl go. One row per registered view,
// under its form name; what a row leaves unset is its generation's default
// (ReportViewConfig::firstGeneration/secondGeneration).
//
//     { "frmViewSaleBook", { .reloadWaitsForFilter = true } },

#include <QList>
#include <QString>
#include <optional>

struct ReportViewConfig;

struct ReportViewRow {
    enum class AutoRefreshBox {
        AfterOk, // hidden until the filter's first OK shows it
        AtOpening, // in the button row, ticked, from the opening (the clerk may untick it)
        Never // no box: every activation after a counted save reloads
    };
    // The grid's hint alternates with the range-totals hint (false: the find hint alone).
    std::optional<bool> gridHintAlternates;
    // Print and Preview carry the tips "Cntrl  + P" and "Cntrl + F2".
    std::optional<bool> printTips;
    std::optional<AutoRefreshBox> autoRefreshBox;
    // An activation while the filter dialog is up reloads nothing: the dialog's boxes are not
    // yet confirmed.
    bool reloadWaitsForFilter = false;
    // The common report's closing rule is as wide as the printed columns (false: the design's).
    std::optional<bool> footerRuleToWidth;
    // What lets the range totals' Ctrl go, besides a range total and the totals' OK: any key let
    // go on the grid and the grid taking the focus (the view's own default), a key let go alone,
    // or neither (a key pressed with Ctrl on the grid arms the totals until they show).
    enum class CtrlLetGo { KeyUpAndGridFocus, KeyUp, Neither };
    std::optional<CtrlLetGo> ctrlLetGo;
};

namespace ReportViewTable {

struct Entry {
    const char* formName;
    ReportViewRow row;
};

// Every row, in the table's order.
const QList<Entry>& rows();
// The row of a view; nullptr for a name the table lacks (a view made only by a test).
const ReportViewRow* rowOf(const QString& formName);
// The configuration with its view's row laid over it.
ReportViewConfig applied(ReportViewConfig config);

}
