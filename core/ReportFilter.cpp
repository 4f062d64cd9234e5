#include "core/ReportFilter.h"

#include "controls/nedo/Nedo.h"
#include "controls/pikro/Pikro.h"
#include "core/LookupList.h"
#include "core/ReportWidgets.h"
#include "core/clsADO.h"
#include "core/mdlLocal.h"
#include "core/mdlVariables.h"
#include "platform/runtime/vb.h"

#include <QFrame>
#include <QLabel>

namespace {

// The query reads dates day first as the boxes show them.
QString dialogDate(const QString& text)
{
    const auto d = vb::parseDate(text);
    return d ? d->date().toString(QStringLiteral("dd/MM/yyyy")) : text;
}

// A filter's own box, its label named after it.
template <class Box>
Box* labelledBox(QFrame* frame, const QString& name, const QString& caption, int labelWidth, int top, int boxWidth)
{
    return reportui::labelledBox<Box>(frame, name, QStringLiteral("lbl") + name, caption, labelWidth, top, boxWidth);
}

// What the refusal of an empty box says: the part's own words, else "Enter" and the box's label
// (without its access key or a leading "Select"); never a name of the query's.
QString askFor(const QString& missing, const QString& label)
{
    if (!missing.trimmed().isEmpty())
        return missing;
    QString words = QString(label).remove(QLatin1Char('&')).trimmed();
    if (words.startsWith(QLatin1String("Select "), Qt::CaseInsensitive))
        words = words.mid(7);
    while (words.endsWith(QLatin1Char('*')) || words.endsWith(QLatin1Char(':')))
        words.chop(1);
    return QStringLiteral("Enter ") + words.trimmed();
}

// A date box as the filters show it: Enter completes the date and moves on.
Nedo* dateBox(QFrame* frame, const QString& name, const QString& label, int top)
{
    auto* box = labelledBox<Nedo>(frame, name, label, 1200, top, 1500);
    box->setDataType(Nedo::dtDate);
    box->setDataFormat(QStringLiteral("dd-MM-yyyy"));
    box->setAutoTab(true);
    return box;
}
}

// The row of a list taking only its entries that its text stands for: the row whose value (the
// data column) it is, else the row whose shown text it is. -1 when neither (or the list takes
// any text).
static int listedRow(const Pikro* list)
{
    if (!list->limitToList())
        return -1;
    const QString text = list->text();
    const int dataCol = list->dataCol();
    for (int r = list->fixedRows(); r < list->rows(); ++r)
        if (list->textMatrix(r, dataCol).compare(text, Qt::CaseInsensitive) == 0)
            return r;
    for (int r = list->fixedRows(); r < list->rows(); ++r)
        if (list->textMatrix(r, list->searchCol()).compare(text, Qt::CaseInsensitive) == 0)
            return r;
    return -1;
}

// A caller may write the shown text of an entry (a summary hands on a shed's nick name): the box
// keeps that text, and only the query takes the entry's value.
QString ListedValue(const Pikro* list)
{
    const int r = listedRow(list);
    const QString text = list->text();
    if (r < 0 || list->textMatrix(r, list->dataCol()).compare(text, Qt::CaseInsensitive) == 0)
        return text;
    return list->textMatrix(r, list->dataCol());
}

QString UnlistedNameRefusal(Pikro* list, const QString& what)
{
    if (list->text().isEmpty() || !list->limitToList() || listedRow(list) >= 0)
        return {};
    return (what.isEmpty() ? QString() : what + QLatin1Char(' ')) + list->text() + QStringLiteral(" not found.");
}

QString UnlistedNameRefusal(QFrame* frame, Pikro* list)
{
    const auto* label = frame->findChild<QLabel*>(QStringLiteral("lbl") + list->objectName());
    // The label's words as an empty box's refusal has them, after its "Enter ".
    return UnlistedNameRefusal(list, askFor(QString(), label ? label->text() : QString()).mid(6).trimmed());
}

Pikro* FilterNameList(QFrame* frame, const QString& name, const QString& caption, int top, int width)
{
    // Only entries of the list are taken; a name a driver writes in is found by its name column.
    auto* list = labelledBox<Pikro>(frame, name, caption, 1500, top, width - 2100);
    // A box left empty stays empty, so the filter's own check asks for the name: the list's first
    // entry is never taken for one the clerk did not give.
    list->setAllowZeroLengthString(true);
    return list;
}

Pikro* ReportFilter::nameBox(QFrame* frame) const { return frame->findChild<Pikro*>(); }

// ---------------------------------------------------------------- period

int PeriodFilter::build(QFrame* frame, int top, int)
{
    m_start = dateBox(frame, QStringLiteral("datStartDate"), QStringLiteral("Start Date"), top);
    m_end = dateBox(frame, QStringLiteral("datEndDate"), QStringLiteral("End Date"), top + 450);
    return top + 900;
}

void PeriodFilter::setDefaults()
{
    m_start->setDateDefault(datFinYearStart.toString(QStringLiteral("dd/MM/yyyy")));
    m_end->setDateDefault(datFinYearEnd.toString(QStringLiteral("dd/MM/yyyy")));
    // The boxes open on the year they complete to (the view loads nothing before its OK).
    m_start->setText(datFinYearStart.toString(QStringLiteral("dd-MM-yyyy")));
    m_end->setText(datFinYearEnd.toString(QStringLiteral("dd-MM-yyyy")));
}

bool PeriodFilter::isComplete() const { return !m_start->text().isEmpty() && !m_end->text().isEmpty(); }

bool PeriodFilter::validate(const Refuse& refuse) { return validateDates(refuse) && validateOrder(refuse); }

bool PeriodFilter::validateDates(const Refuse& refuse)
{
    if (m_start->text().isEmpty())
        return refuse(QStringLiteral("Enter Start Date"), m_start);
    if (m_yearBound && objADO->DateIsInvalid(m_start, QStringLiteral("Start Date."), true, true))
        return false;
    if (m_end->text().isEmpty())
        return refuse(QStringLiteral("Enter End Date"), m_end);
    if (m_yearBound && objADO->DateIsInvalid(m_end, QStringLiteral("End Date."), true, true))
        return false;
    return true;
}

bool PeriodFilter::validateOrder(const Refuse& refuse)
{
    const QDate start = vb::parseDate(m_start->text())->date();
    const QDate end = vb::parseDate(m_end->text())->date();
    if (start.daysTo(end) < 0)
        return refuse(QStringLiteral("End Date cannot be less than Start Date."), nullptr);
    return true;
}

QList<db::QueryParameter> PeriodFilter::parameters() const
{
    return { { QStringLiteral("datStartDate"), 7, 0, dialogDate(m_start->text()) },
        { QStringLiteral("datEndDate"), 7, 0, dialogDate(m_end->text()) } };
}

QString PeriodFilter::caption() const
{
    return QStringLiteral(" From ") + m_start->text() + QStringLiteral(" To ") + m_end->text();
}

QWidget* PeriodFilter::firstBox() const { return m_start; }

std::function<std::unique_ptr<ReportFilter>()> PeriodFilter::factory()
{
    return [] { return std::make_unique<PeriodFilter>(); };
}

// ---------------------------------------------------------------- typed text and period

PeriodTextFilter::PeriodTextFilter(TextBox box)
    : m_box(std::move(box))
{
}

int PeriodTextFilter::build(QFrame* frame, int top, int width)
{
    m_text = labelledBox<Nedo>(frame, m_box.box, m_box.label, 1500, top, width - 2100);
    m_text->setDataType(Nedo::dtProperCase);
    m_text->setAutoTab(true);
    return PeriodFilter::build(frame, top + 450, width);
}

bool PeriodTextFilter::isComplete() const { return !m_text->text().isEmpty() && PeriodFilter::isComplete(); }

bool PeriodTextFilter::validate(const Refuse& refuse)
{
    if (m_text->text().isEmpty())
        return refuse(askFor(m_box.missing, m_box.label), m_text);
    return PeriodFilter::validate(refuse);
}

QList<db::QueryParameter> PeriodTextFilter::parameters() const
{
    return QList<db::QueryParameter> { { m_box.box, 8, 255, m_text->text() } } + PeriodFilter::parameters();
}

QString PeriodTextFilter::caption() const { return m_box.captionSeparator + m_text->text() + PeriodFilter::caption(); }

QWidget* PeriodTextFilter::firstBox() const { return m_text; }

void PeriodTextFilter::setName(const QString& text) { m_text->setText(text); }

std::function<std::unique_ptr<ReportFilter>()> PeriodTextFilter::factory(const TextBox& box)
{
    return [box] { return std::make_unique<PeriodTextFilter>(box); };
}

// ---------------------------------------------------------------- period and an option's box

PeriodOptionFilter::PeriodOptionFilter(OptionBox box)
    : m_setup(std::move(box))
{
}

int PeriodOptionFilter::build(QFrame* frame, int top, int width)
{
    top = PeriodFilter::build(frame, top, width);
    m_box = labelledBox<Nedo>(frame, m_setup.box, m_setup.label, 1500, top, 1500);
    m_box->setDataType(Nedo::dtNumberDecimal);
    m_box->setDataFormat(m_setup.format);
    m_box->setAlignment(1);
    m_box->setAutoTab(true);
    return top + 450;
}

void PeriodOptionFilter::activated() { m_box->setText(GetOption(m_setup.option, true)); }

bool PeriodOptionFilter::isComplete() const { return PeriodFilter::isComplete() && !m_box->text().isEmpty(); }

bool PeriodOptionFilter::validate(const Refuse& refuse)
{
    // The box is asked for once both dates are given, before their order is looked at.
    if (!validateDates(refuse))
        return false;
    if (m_box->text().isEmpty())
        return refuse(askFor(m_setup.missing, m_setup.label), m_box);
    return validateOrder(refuse);
}

std::function<std::unique_ptr<ReportFilter>()> PeriodOptionFilter::factory(const OptionBox& box)
{
    return [box] { return std::make_unique<PeriodOptionFilter>(box); };
}

// ---------------------------------------------------------------- name list and period

PeriodNameFilter::PeriodNameFilter(NameList list)
    : m_list(std::move(list))
{
}

int PeriodNameFilter::build(QFrame* frame, int top, int width)
{
    m_frame = frame;
    // Drivers put a ledger name (the list's data column) into the box, not the shown name.
    m_names = FilterNameList(frame, m_list.box, m_list.label, top, width);
    m_names->setAutoTab(true);
    return PeriodFilter::build(frame, top + 450, width);
}

void PeriodNameFilter::fillLists()
{
    FillLookupList(m_names, m_list.source, { .dataCol = 1, .clearMissing = false });
    if (m_frame->isVisible())
        m_names->setFocus();
}

bool PeriodNameFilter::isComplete() const
{
    return (m_list.optional || !m_names->text().isEmpty()) && PeriodFilter::isComplete();
}

bool PeriodNameFilter::validate(const Refuse& refuse)
{
    if (m_list.periodFirst && !PeriodFilter::validate(refuse))
        return false;
    QWidget* back = m_list.periodFirst ? static_cast<QWidget*>(m_start) : m_names;
    if (!m_list.optional && m_names->text().isEmpty())
        return refuse(askFor(m_list.missing, m_list.label), back);
    if (const QString refusal = UnlistedNameRefusal(m_names, m_list.label); !refusal.isEmpty())
        return refuse(refusal, back);
    return m_list.periodFirst || PeriodFilter::validate(refuse);
}

QList<db::QueryParameter> PeriodNameFilter::parameters() const
{
    return QList<db::QueryParameter> { { m_list.box, 8, 255, ListedValue(m_names) } } + PeriodFilter::parameters();
}

QString PeriodNameFilter::caption() const
{
    if (m_list.nameAfterPeriod)
        return PeriodFilter::caption() + m_list.captionSeparator + m_names->text();
    return m_list.captionSeparator + m_names->text() + PeriodFilter::caption();
}

QWidget* PeriodNameFilter::firstBox() const { return m_list.periodFirst ? static_cast<QWidget*>(m_start) : m_names; }

std::function<std::unique_ptr<ReportFilter>()> PeriodNameFilter::factory(const NameList& list)
{
    return [list] { return std::make_unique<PeriodNameFilter>(list); };
}

std::function<std::unique_ptr<ReportFilter>()> PeriodNameFilter::anyPeriodFactory(const NameList& list)
{
    return [list] {
        auto filter = std::make_unique<PeriodNameFilter>(list);
        filter->setYearBound(false);
        return filter;
    };
}

// ---------------------------------------------------------------- none

std::function<std::unique_ptr<ReportFilter>()> NoFilter::factory()
{
    return [] { return std::make_unique<NoFilter>(); };
}

// ---------------------------------------------------------------- the financial year

QList<db::QueryParameter> FinancialYearFilter::parameters() const
{
    return { { QStringLiteral("datStartDate"), 7, 0, datFinYearStart.toString(QStringLiteral("dd/MM/yyyy")) },
        { QStringLiteral("datEndDate"), 7, 0, datFinYearEnd.toString(QStringLiteral("dd/MM/yyyy")) } };
}

std::function<std::unique_ptr<ReportFilter>()> FinancialYearFilter::factory()
{
    return [] { return std::make_unique<FinancialYearFilter>(); };
}

QList<db::QueryParameter> WholeHistoryFilter::parameters() const
{
    return { { QStringLiteral("datStartDate"), 7, 0, QVariant() }, { QStringLiteral("datEndDate"), 7, 0, QVariant() } };
}

std::function<std::unique_ptr<ReportFilter>()> WholeHistoryFilter::factory()
{
    return [] { return std::make_unique<WholeHistoryFilter>(); };
}

// ---------------------------------------------------------------- name list alone

NameFilter::NameFilter(PeriodNameFilter::NameList list)
    : m_list(std::move(list))
{
}

int NameFilter::build(QFrame* frame, int top, int width)
{
    m_frame = frame;
    // Drivers put a name into the box that the list may not hold yet.
    m_names = FilterNameList(frame, m_list.box, m_list.label, top, width);
    m_names->setSpaceSensitive(true);
    m_names->setAutoTab(true);
    return top + 450;
}

void NameFilter::fillLists() { FillLookupList(m_names, m_list.source, { .dataCol = 0, .clearMissing = false }); }

bool NameFilter::isComplete() const { return !m_names->text().isEmpty(); }

bool NameFilter::validate(const Refuse& refuse)
{
    if (m_names->text().isEmpty())
        return refuse(askFor(m_list.missing, m_list.label), m_names);
    if (const QString refusal = UnlistedNameRefusal(m_names, m_list.label); !refusal.isEmpty())
        return refuse(refusal, m_names);
    return true;
}

QList<db::QueryParameter> NameFilter::parameters() const { return { { m_list.box, 8, 255, ListedValue(m_names) } }; }

QString NameFilter::caption() const { return m_list.captionSeparator + m_names->text(); }

QWidget* NameFilter::firstBox() const { return m_names; }

std::function<std::unique_ptr<ReportFilter>()> NameFilter::factory(const PeriodNameFilter::NameList& list)
{
    return [list] { return std::make_unique<NameFilter>(list); };
}

// ---------------------------------------------------------------- one date

int OneDateFilter::build(QFrame* frame, int top, int)
{
    m_date = dateBox(frame, m_box, QStringLiteral("Date"), top);
    m_date->setMaxLength(10);
    return top + 450;
}

void OneDateFilter::setDefaults() { m_date->setDateDefault(datFinYearStart.toString(QStringLiteral("dd/MM/yyyy"))); }

bool OneDateFilter::isComplete() const { return !m_bound || !m_date->text().isEmpty(); }

bool OneDateFilter::validate(const Refuse& refuse)
{
    if (m_date->text().isEmpty())
        return refuse(m_bound ? QStringLiteral("Enter Start Date") : QStringLiteral("Enter Date"), m_date);
    if (m_bound && objADO->DateIsInvalid(m_date, QStringLiteral("Start Date."), true, true))
        return false;
    return true;
}

QList<db::QueryParameter> OneDateFilter::parameters() const
{
    if (!m_bound)
        return {};
    return { { m_box, 7, 0, dialogDate(m_date->text()) } };
}

QString OneDateFilter::caption() const { return m_separator + m_date->text(); }

QWidget* OneDateFilter::firstBox() const { return m_date; }

std::function<std::unique_ptr<ReportFilter>()> OneDateFilter::factory()
{
    return [] { return std::make_unique<OneDateFilter>(); };
}

std::function<std::unique_ptr<ReportFilter>()> OneDateFilter::boundFactory(const QString& box, const QString& separator)
{
    return [box, separator] {
        auto f = std::make_unique<OneDateFilter>();
        f->m_box = box;
        f->m_bound = true;
        f->m_separator = separator;
        return f;
    };
}
