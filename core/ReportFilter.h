#pragma once
// The filter part of a report view's floating filter frame: its boxes, their check, the query
// parameters and the caption pieces they give. Parts are interchangeable: the period alone,
// a name list and the period, and whatever later families need (their own fields, a
// condition grid), each a ReportFilter the view's configuration names.

#include "platform/db/QueryParameter.h"

#include <QList>
#include <QString>
#include <functional>
#include <memory>

class Nedo;
class Pikro;
class QFrame;
class QWidget;

class ReportFilter {
public:
    // Shows a refusal (titled "Error!") and puts the focus on the box when the frame is up;
    // always false, so a check can return it.
    using Refuse = std::function<bool(const QString& text, QWidget* focus)>;

    virtual ~ReportFilter() = default;

    // Builds the boxes into the frame from top (twips) down, in a frame body of width twips;
    // returns the top below them.
    virtual int build(QFrame* frame, int top, int width) = 0;
    // Once the view has enlarged its controls: what is sized from the boxes' shown widths.
    virtual void controlsEnlarged() { }
    // Defaults once the view is loaded (the financial year's dates, shown in the boxes).
    virtual void setDefaults() { }
    // Look-up lists, refilled at the view's activation with Auto Refresh.
    virtual void fillLists() { }
    // Every activation of the view, before its Auto Refresh (boxes preset from settings).
    virtual void activated() { }
    // Every box the query needs has a text; a load without them stops quietly.
    virtual bool isComplete() const = 0;
    // The boxes checked in order; the first refusal ends the check.
    virtual bool validate(const Refuse& refuse) = 0;
    // The query's parameters in the query's order, then the values of condition()'s "?" marks.
    virtual QList<db::QueryParameter> parameters() const = 0;
    // A condition on the query's rows (a condition grid's clause): column names only from the
    // filter's own list, every value a "?" mark; empty: all rows.
    virtual QString condition() const { return {}; }
    // The fields condition() names, with their captions (none without a condition).
    struct NamedField {
        QString caption;
        QString field;
    };
    virtual QList<NamedField> conditionFields() const { return {}; }
    // The fields the condition rows name as they stand, complete or not (a reload without OK keeps
    // rows that condition() leaves out).
    virtual QStringList rowFields() const { return {}; }
    // What follows the title in the caption and the printed title.
    virtual QString caption() const = 0;
    // The box the Filter button and a refused OK put the focus in.
    virtual QWidget* firstBox() const = 0;
    // Esc while the frame is up: closes what the part has open (an in-cell editor); true when it
    // did, and the frame stays.
    virtual bool escape() { return false; }
    // The name list drivers write a name into (the part's first list in frame); nullptr: none.
    virtual Pikro* nameBox(QFrame* frame) const;
    // A part whose name is a typed box rather than a list takes a driver's name here.
    virtual void setName(const QString&) { }
    // What drivers give as the period's first and last text, for a part whose period is not
    // two date boxes (named months); parts with date boxes get the texts in those.
    virtual void presetPeriod(const QString& /*first*/, const QString& /*last*/) { }
};

// A filter's list of names, labelled "lbl" + name, as wide as the frame allows; it takes only
// entries of its list, and a box left empty stays empty.
Pikro* FilterNameList(QFrame* frame, const QString& name, const QString& caption, int top, int width);
// What refuses a name its list does not hold ("Ledger Cashew Mart not found.", `what` first);
// empty when the list holds it (or takes any text).
QString UnlistedNameRefusal(Pikro* list, const QString& what);
// The same in the words of the list's label in the frame.
QString UnlistedNameRefusal(QFrame* frame, Pikro* list);
// What a list's text stands for in a query: the value (data column) of the entry whose value or
// shown text the box holds; the text itself when it is neither.
QString ListedValue(const Pikro* list);

// A period of two date boxes, datStartDate and datEndDate, checked against the financial year.
class PeriodFilter : public ReportFilter {
public:
    int build(QFrame* frame, int top, int width) override;
    void setDefaults() override;
    bool isComplete() const override;
    bool validate(const Refuse& refuse) override;
    QList<db::QueryParameter> parameters() const override;
    QString caption() const override;
    QWidget* firstBox() const override;
    // Off: any period is accepted, inside the financial year or not.
    void setYearBound(bool on) { m_yearBound = on; }

    static std::function<std::unique_ptr<ReportFilter>()> factory();

protected:
    // The two halves of validate: each date given (and in the year), then the end not before
    // the start.
    bool validateDates(const Refuse& refuse);
    bool validateOrder(const Refuse& refuse);

    Nedo* m_start = nullptr;
    Nedo* m_end = nullptr;
    bool m_yearBound = true;
};

// A name chosen from a look-up list before the period: the list shows and searches column 0
// and stands for column 1, which becomes the first query parameter.
class PeriodNameFilter : public PeriodFilter {
public:
    struct NameList {
        QString box; // objectName, also the query parameter's name
        QString label;
        QString missing; // the refusal when no name is given
        QString source; // catalog query, table or SELECT of the list
        QString captionSeparator; // between the title and the name
        bool nameAfterPeriod = false; // the caption names the period first, then the separator and name
        bool optional = false; // no name is accepted: the query runs with an empty one
        // The dates are checked before the name, and the filter's first box is the start date,
        // where a refusal of the name puts the focus too.
        bool periodFirst = false;
    };

    explicit PeriodNameFilter(NameList list);

    int build(QFrame* frame, int top, int width) override;
    void fillLists() override;
    bool isComplete() const override;
    bool validate(const Refuse& refuse) override;
    QList<db::QueryParameter> parameters() const override;
    QString caption() const override;
    QWidget* firstBox() const override;

    static std::function<std::unique_ptr<ReportFilter>()> factory(const NameList& list);
    // A list whose period need not lie in the financial year.
    static std::function<std::unique_ptr<ReportFilter>()> anyPeriodFactory(const NameList& list);

private:
    NameList m_list;
    QFrame* m_frame = nullptr;
    Pikro* m_names = nullptr;
};

// A free text typed before the period (a chakkar number): not looked up, passed unchanged as the
// first query parameter and named after the separator in the caption.
class PeriodTextFilter : public PeriodFilter {
public:
    struct TextBox {
        QString box; // objectName, also the query parameter's name
        QString label;
        QString missing; // the refusal when the box is empty
        QString captionSeparator;
    };

    explicit PeriodTextFilter(TextBox box);

    int build(QFrame* frame, int top, int width) override;
    bool isComplete() const override;
    bool validate(const Refuse& refuse) override;
    QList<db::QueryParameter> parameters() const override;
    QString caption() const override;
    QWidget* firstBox() const override;
    void setName(const QString& text) override;

    static std::function<std::unique_ptr<ReportFilter>()> factory(const TextBox& box);

private:
    TextBox m_box;
    Nedo* m_text = nullptr;
};

// The period and one number box under it, preset from a company option at every activation
// and required for a load; the query reads the option itself, so the box narrows nothing.
class PeriodOptionFilter : public PeriodFilter {
public:
    struct OptionBox {
        QString box; // objectName
        QString label;
        QString format; // the box's number format
        QString option; // the option that presets it
        QString missing; // the refusal when the box is empty
    };

    explicit PeriodOptionFilter(OptionBox box);

    int build(QFrame* frame, int top, int width) override;
    void activated() override;
    bool isComplete() const override;
    bool validate(const Refuse& refuse) override;
    Nedo* optionBox() const { return m_box; }

    static std::function<std::unique_ptr<ReportFilter>()> factory(const OptionBox& box);

private:
    OptionBox m_setup;
    Nedo* m_box = nullptr;
};

// No filter at all: the view shows every row of its query and fills at its first activation.
class NoFilter : public ReportFilter {
public:
    int build(QFrame*, int top, int) override { return top; }
    bool isComplete() const override { return true; }
    bool validate(const Refuse&) override { return true; }
    QList<db::QueryParameter> parameters() const override { return {}; }
    QString caption() const override { return {}; }
    QWidget* firstBox() const override { return nullptr; }

    static std::function<std::unique_ptr<ReportFilter>()> factory();
};

// No boxes: the query runs over the current financial year (datStartDate, datEndDate), and a
// view it drills into gets that year as its period.
class FinancialYearFilter : public NoFilter {
public:
    QList<db::QueryParameter> parameters() const override;

    static std::function<std::unique_ptr<ReportFilter>()> factory();
};

// No boxes and no period: the query gets both dates empty and answers over all its rows; a view
// it drills into still gets the current financial year as its period.
class WholeHistoryFilter : public FinancialYearFilter {
public:
    QList<db::QueryParameter> parameters() const override;

    static std::function<std::unique_ptr<ReportFilter>()> factory();
};

// A name chosen from a one-column look-up list, alone (no period); the name is the query's only
// parameter and follows the separator in the caption. A view without a name does not load.
class NameFilter : public ReportFilter {
public:
    explicit NameFilter(PeriodNameFilter::NameList list);

    int build(QFrame* frame, int top, int width) override;
    void fillLists() override;
    bool isComplete() const override;
    bool validate(const Refuse& refuse) override;
    QList<db::QueryParameter> parameters() const override;
    QString caption() const override;
    QWidget* firstBox() const override;

    static std::function<std::unique_ptr<ReportFilter>()> factory(const PeriodNameFilter::NameList& list);

private:
    PeriodNameFilter::NameList m_list;
    QFrame* m_frame = nullptr;
    Pikro* m_names = nullptr;
};

// One date box, datDate, completed from the financial year's start; refused only when empty. It
// narrows nothing (no parameter): it completes the caption.
class OneDateFilter : public ReportFilter {
public:
    int build(QFrame* frame, int top, int width) override;
    void setDefaults() override;
    // A bound date loads nothing while its box is empty.
    bool isComplete() const override;
    bool validate(const Refuse& refuse) override;
    QList<db::QueryParameter> parameters() const override;
    QString caption() const override;
    QWidget* firstBox() const override;

    static std::function<std::unique_ptr<ReportFilter>()> factory();
    // A date box of the given name that the query takes as its one date parameter, checked
    // against the financial year; the caption puts the separator before the date.
    static std::function<std::unique_ptr<ReportFilter>()> boundFactory(const QString& box, const QString& separator);

private:
    Nedo* m_date = nullptr;
    QString m_box = QStringLiteral("datDate");
    bool m_bound = false;
    QString m_separator;
};
