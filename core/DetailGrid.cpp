/*
 * Runs a grid of detail lines whose columns, editors and table are all described by one setup
 * object, whose column order is also the grid's, so one index serves both. format lays out
 * headings, formulas and editors and forgets what was loaded; load fills the cells and keeps the
 * rows exactly as read, so that checkUnchanged can compare them with the table later. Saving goes
 * through prepareForSave, which settles the open editor and drops lines that will not be kept,
 * then deleteStored and writeLines. writeLines only inserts, so rows already stored under the key
 * stay unless deleteStored has removed them.
 */
#include "core/DetailGrid.h"

#include "controls/nedo/Nedo.h"
#include "controls/pikro/Pikro.h"
#include "core/ControlText.h"
#include "core/clsADO.h"
#include "core/clsGridInputs.h"
#include "core/mdlVariables.h"
#include "platform/db/Connection.h"
#include "platform/db/DbError.h"
#include "platform/db/Recordset.h"
#include "platform/grid/FlexGrid.h"
#include "platform/runtime/vb.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/PropertyBag.h"
#include "platform/ui/Screen.h"
#include "platform/ui/Twips.h"
#include "platform/ui/VbKeys.h"

#include <QEvent>
#include <QFontMetrics>
#include <QHash>
#include <QLineEdit>
#include <QRegularExpression>
#include <cmath>
#include <cstring>
#include <vector>

namespace {

db::Connection& connection() { return objADO->CmnConection(); }

// The prefix decides how a column is saved: prepareForSave checks the size of such a cell, and
// storedValue sends it as a number rather than as text.
bool isNumberField(const QString& field)
{
    // ASCII letters only: folding case by bit is enough for the prefix.
    return field.size() >= 3 && (field[0].unicode() | 0x20) == u'n' && (field[1].unicode() | 0x20) == u'u'
        && (field[2].unicode() | 0x20) == u'm';
}

}

bool numberFitsField(const QString& text) { return vb::numberFitsField(text); }

QString numberRefusal(const QString& caption, const QString& text, int decimals)
{
    return vb::numberRefusal(caption, text, decimals);
}

// The grid and the editors are given the form as parent, while the input handler belongs to this
// object. The headings are not set here: format has to run before the grid shows any.
DetailGrid::DetailGrid(DetailGridSetup setup, QWidget* form)
    : QObject(form)
    , m_setup(std::move(setup))
{
    m_grid = new FlexGrid(form);
    m_grid->setObjectName(m_setup.name);
    m_grid->setFixedRows(1);
    m_grid->setCols(int(m_setup.columns.size()));
    m_grid->setFixedCols(m_setup.fixedCols);
    if (m_setup.fixedCols == 0)
        m_grid->setLeftCol(0);
    m_grid->installEventFilter(this);
    // The font size at construction is the one the twips widths are meant for; fixedWidthPx scales
    // them by the current size against this one.
    m_designPoints = m_grid->font().pointSizeF();
    askForFiveLines();

    for (const DetailColumn& c : std::as_const(m_setup.columns)) {
        // Columns that name the same editor share one widget, and the first of them decides its
        // kind.
        if (c.editor == DetailColumn::NoEditor || editor(c.editorName))
            continue;
        QWidget* w = nullptr;
        if (c.editor == DetailColumn::PikroEditor) {
            auto* list = new Pikro(form);
            list->readProperties(ui::PropertyBag());
            w = list;
        } else {
            auto* box = new Nedo(form);
            box->readProperties(ui::PropertyBag());
            connect(box, &Nedo::change, this, [this, box] {
                // Text put into the box while it is hidden must not widen the current column;
                // editorShown fits the figure once the box opens.
                if (box->isVisible())
                    fitEditorFigure(box);
            });
            w = box;
        }
        w->setObjectName(c.editorName);
        w->hide();
        m_editors.append({ c.editorName, w });
    }

    // Enter in the empty first typed cell ends the grid entry: connected before the grid's inputs
    // listen to the editor, so it is seen first.
    const int keyCol = firstTypedCol();
    if (keyCol >= 0 && m_setup.emptyKeyEnter != DetailGridSetup::EnterAlwaysStays) {
        QWidget* w = editor(m_setup.columns[keyCol].editorName);
        auto leave = [this, keyCol, w](int& keyCode) {
            if (keyCode != vbKeyReturn || m_grid->col() != keyCol || !controlText(w).isEmpty())
                return;
            // With one heading row, Enter in row 1 stays in the grid under this setting, while in
            // row 2 it leaves.
            if (m_setup.emptyKeyEnter == DetailGridSetup::EnterLeavesBelowFirstLine
                && m_grid->row() <= m_grid->fixedRows())
                return;
            // The key code is a reference shared with the handlers that run after this one, so
            // zeroing it keeps them from acting on the same Enter.
            keyCode = 0;
            m_inputs->HideControls();
            m_grid->setFocus(Qt::OtherFocusReason);
            ui::sendTab(m_grid);
            if (m_setup.leavingDropsEmptyLines)
                dropEmptyLines();
        };
        if (auto* list = qobject_cast<Pikro*>(w))
            connect(list, &Pikro::keyDown, this, [leave](int& keyCode, int&) { leave(keyCode); });
        else if (auto* box = qobject_cast<Nedo*>(w))
            connect(box, &Nedo::keyDown, this, [leave](int& keyCode, int&) { leave(keyCode); });
    }

    m_inputs = std::make_unique<clsGridInputs>();
    m_inputs->setGrid(m_grid);
    connect(m_inputs.get(), &clsGridInputs::OnShowInputControl, this, [this](bool&) { editorShown(); });
}

DetailGrid::~DetailGrid() = default;

// Returns -1 when nothing matches, and the first match when several do. The second pass ignores
// case and lets a column without a field be found by its heading less the first character:
// "<Amount" answers to "amount".
int DetailGrid::col(const QString& field) const
{
    // Forms name their fields as declared: the exact name is found without folding case.
    for (int c = 0; c < m_setup.columns.size(); ++c)
        if (m_setup.columns[c].field == field)
            return c;
    for (int c = 0; c < m_setup.columns.size(); ++c) {
        const DetailColumn& column = m_setup.columns[c];
        if (!column.field.isEmpty() ? column.field.compare(field, Qt::CaseInsensitive) == 0
                                    : column.heading.mid(1).compare(field, Qt::CaseInsensitive) == 0)
            return c;
    }
    return -1;
}

QWidget* DetailGrid::editor(const QString& name) const
{
    for (const auto& [n, w] : m_editors)
        if (n == name)
            return w;
    return nullptr;
}

Nedo* DetailGrid::nedo(const QString& name) const { return qobject_cast<Nedo*>(editor(name)); }

Pikro* DetailGrid::pikro(const QString& name) const { return qobject_cast<Pikro*>(editor(name)); }

// Child widgets count too, because focus usually rests on the text box inside an editor and not on
// the editor itself.
bool DetailGrid::owns(const QWidget* w) const
{
    if (!w)
        return false;
    if (w == m_grid || m_grid->isAncestorOf(w))
        return true;
    for (const auto& [n, e] : m_editors)
        if (e && (e == w || e->isAncestorOf(w)))
            return true;
    return false;
}

int DetailGrid::firstTypedCol() const
{
    for (int c = 0; c < m_setup.columns.size(); ++c)
        if (m_setup.columns[c].editor != DetailColumn::NoEditor)
            return c;
    return -1;
}

void DetailGrid::format()
{
    // With the loaded mark gone, checkUnchanged passes without a query until load runs again.
    m_loaded = false;
    m_loadedKey = QVariant();
    m_shown.clear();
    m_inputs->Clear_Cstm();
    m_inputs->AllowEmptyCells = m_setup.allowEmptyCells;
    if (!m_setup.uniqueField.isEmpty())
        m_inputs->RestrictDuplicates(clsGridInputs::rdSingleCol, QString::number(col(m_setup.uniqueField)), true, {});
    QStringList headings;
    QStringList formulas;
    static const QRegularExpression fieldRef(QStringLiteral("<([A-Za-z_][A-Za-z0-9_]*)>"));
    for (int c = 0; c < m_setup.columns.size(); ++c) {
        const DetailColumn& column = m_setup.columns[c];
        headings << column.heading;
        if (column.calculated()) {
            // Field names become the column numbers the grid's formulas read.
            QString formula = column.formula;
            // The matches are taken from the untouched column.formula while the copy is edited, so
            // replacing cannot disturb the search. With numQty in column 3 and numRate in column
            // 4, "<numQty>*<numRate>" in column 5 ends as "5 = <3>*<4>".
            for (auto it = fieldRef.globalMatch(column.formula); it.hasNext();) {
                const auto m = it.next();
                formula.replace(m.captured(0), QStringLiteral("<%1>").arg(col(m.captured(1))));
            }
            formulas << QStringLiteral("%1 = %2").arg(c).arg(formula);
        }
    }
    // A grid formatted so already (every clearing after the first) keeps its headings and their
    // alignments; its widths are set again below. Measuring the headings again is skipped.
    const QString formatString = headings.join(QLatin1Char('|'));
    if (!formattedAs(formatString, headings))
        m_grid->setFormatString(formatString);
    for (int c = 0; c < m_setup.columns.size(); ++c) {
        const DetailColumn& column = m_setup.columns[c];
        if (column.autoNumber)
            m_inputs->setAutoNumCol(c);
        if (column.editor != DetailColumn::NoEditor)
            m_inputs->SetUnset_IC(0, c, editor(column.editorName), true);
    }
    m_inputs->setCalculateCell(formulas.join(QLatin1Char(',')));
    // Leaves at least one line under the headings to type in.
    if (m_grid->rows() == m_grid->fixedRows())
        m_grid->setRows(m_grid->rows() + 1);
    // Has to follow setFormatString, which would otherwise leave the columns at the widths of
    // their headings.
    applyWidths();
    if (const int c = firstTypedCol(); c >= 0)
        m_grid->setCol(c);
}

// An equal format string is not enough, since heading cells and alignments can be changed
// afterwards, so both are compared as well. "^Rate" needs a centred column and the text "Rate" in
// row 0; a heading without a sign is compared by its text only.
bool DetailGrid::formattedAs(const QString& formatString, const QStringList& headings) const
{
    if (m_grid->formatString() != formatString || m_grid->rows() == 0 || m_grid->cols() < headings.size())
        return false;
    for (int c = 0; c < headings.size(); ++c) {
        QString heading = headings[c];
        const QChar sign = heading.isEmpty() ? QChar() : heading.front();
        const int align = sign == u'<' ? FlexGrid::AlignLeftCenter
            : sign == u'^'             ? FlexGrid::AlignCenterCenter
            : sign == u'>'             ? FlexGrid::AlignRightCenter
                                       : -1;
        if (align >= 0) {
            heading.remove(0, 1);
            if (m_grid->colAlignment(c) != align)
                return false;
        }
        if (m_grid->textMatrix(0, c) != heading)
            return false;
    }
    return true;
}

// The new share is kept in the setup, so it outlasts later resizes, which work the widths out
// afresh. An index outside the columns is ignored.
void DetailGrid::setColumnWidth(int col, double percent)
{
    if (col < 0 || col >= m_setup.columns.size())
        return;
    m_setup.columns[col].width = percent;
    applyWidths();
}

// The field has the number prefix, but storedValue tests autoNumber first, so the line number is
// stored as an integer.
DetailColumn serialColumn(const QString& heading, double width)
{
    return { .field = QStringLiteral("numSrNo"), .heading = heading, .width = width, .autoNumber = true };
}

// The width is in twips and the shares are percentages of it: 12.5 of 6000 gives 750. The shares
// need not add up to 100, and those beyond the grid's last column are dropped.
void setColumnShares(FlexGrid& grid, double width, const QList<double>& percents)
{
    // The shares stand as given: the grid widens none of these columns to its heading or words,
    // only as far as a figure they would cut needs.
    for (int c = 0; c < percents.size() && c < grid.cols(); ++c) {
        grid.setColWidth(c, int(std::lround(width * percents[c] / 100)));
        grid.setColWidthGiven(c, true);
    }
}

namespace {

QString headingText(const DetailColumn& column)
{
    QString heading = column.heading;
    if (!heading.isEmpty() && QStringLiteral("<>^").contains(heading.front()))
        heading.remove(0, 1);
    return heading;
}

// A format string gives a column its heading's width and this much room round it.
constexpr int kHeadingPaddingPx = 8;

// Digits with their sign, grouping and point: a figure, read as another when cut.
bool looksLikeFigure(const QString& text)
{
    bool digit = false;
    for (QChar ch : text) {
        if (ch.isDigit())
            digit = true;
        else if (!QStringView(u",.-+ ").contains(ch))
            return false;
    }
    return digit;
}
}

// Zero means the column has no fixed width and takes its share instead. Fifteen twips make a
// pixel, so 900 twips are 60 pixels at the design font, and 80 when the font has grown from 9 to
// 12 points. A font sized in pixels reports no positive point size, and the ratio then stays 1.
int DetailGrid::fixedWidthPx(const DetailColumn& column) const
{
    if (column.twips > 0) {
        const double points = m_grid->font().pointSizeF();
        const double ratio = m_designPoints > 0 && points > 0 ? points / m_designPoints : 1.0;
        return int(std::lround(column.twips * ratio / 15));
    }
    if (column.headingWide)
        return QFontMetrics(m_grid->font()).horizontalAdvance(headingText(column)) + kHeadingPaddingPx;
    return 0;
}

void DetailGrid::applyWidths()
{
    QList<double> percents;
    int fixed = 0;
    for (const DetailColumn& column : std::as_const(m_setup.columns)) {
        percents << column.width;
        fixed += fixedWidthPx(column);
    }
    // Fixed columns are taken off first and the shares divide the rest: at 800 pixels with 80
    // fixed, a share of 25 gets 180. A grid narrower than 300 pixels is reckoned as 300, and the
    // rest never falls below zero.
    setColumnShares(*m_grid, ui::twips::fromPixels(std::max(std::max(m_grid->width(), 300) - fixed, 0)), percents);
    for (int c = 0; c < m_setup.columns.size() && c < m_grid->cols(); ++c) {
        const DetailColumn& column = m_setup.columns[c];
        // This pass must come second, because setColumnShares has just written a share width into
        // the fixed columns too.
        if (const int px = fixedWidthPx(column); px > 0)
            m_grid->setColWidth(c, ui::twips::fromPixels(px));
        else if (column.width > 0 && column.widthTwips != 0)
            m_grid->setColWidth(c, std::max(0, m_grid->colWidth(c) + column.widthTwips));
    }
}

void DetailGrid::askForFiveLines()
{
    const int line = std::max(QFontMetrics(m_grid->font()).height() + 4, m_grid->rowHeightMin() / 15);
    // With lines of 20 pixels, one heading row and a frame of 1, this asks for 20 * 6 + 2 = 122
    // pixels.
    m_grid->setMinimumHeight(line * (m_grid->fixedRows() + 5) + 2 * m_grid->frameWidth());
    // And the width at which the columns of fixed width show whole and each shown share holds its
    // heading.
    const QFontMetrics metrics(m_grid->font());
    int fixed = 0;
    int shares = 0;
    for (const DetailColumn& c : std::as_const(m_setup.columns)) {
        fixed += fixedWidthPx(c);
        const QString heading = headingText(c).trimmed();
        if (fixedWidthPx(c) == 0 && c.width > 0 && !heading.isEmpty())
            shares = std::max(
                shares, int(std::ceil((metrics.horizontalAdvance(heading) + kHeadingPaddingPx) * 100 / c.width)));
    }
    m_grid->setMinimumWidth(fixed + shares + 2 * m_grid->frameWidth());
}

bool DetailGrid::eventFilter(QObject* watched, QEvent* event)
{
    // Qt has already given the widget its new size when this event arrives, so applyWidths reads
    // the new width. The event is passed on afterwards and the grid still handles it.
    if (watched == m_grid && event->type() == QEvent::Resize)
        applyWidths();
    // A grid squeezed by its form showed a single line; the font decides what five need, and the
    // widths of the columns that follow the text.
    if (watched == m_grid && event->type() == QEvent::FontChange) {
        askForFiveLines();
        applyWidths();
    }
    return QObject::eventFilter(watched, event);
}

// Columns without a field are left out, so positions in a result row are not grid column numbers;
// load steps through both with the same test. Fields that are not written back are still selected.
QString DetailGrid::selectSql() const
{
    QStringList fields;
    for (const DetailColumn& c : m_setup.columns)
        if (!c.field.isEmpty())
            fields << db::Connection::quoteIdentifier(c.field);
    // Names are the form's own constants, never typed text.
    QString sql = QStringLiteral("SELECT %1 FROM %2 WHERE %3 = ?")
                      .arg(fields.join(QStringLiteral(", ")), db::Connection::quoteIdentifier(m_setup.table),
                          db::Connection::quoteIdentifier(m_setup.keyField));
    // A fixed order matters beyond display: checkUnchanged compares the rows by position, so the
    // same lines in another order would count as a change.
    sql += QStringLiteral(" ORDER BY ")
        + (m_setup.orderBy.isEmpty() ? QStringLiteral("rowid") : db::Connection::quoteIdentifier(m_setup.orderBy));
    return sql;
}

QList<QVariantList> DetailGrid::storedLines(const QVariant& key) const
{
    return connection().rows(selectSql(), { key });
}

// A key with no lines leaves only the heading rows; ensureLine adds one to type in.
void DetailGrid::load(const QVariant& key)
{
    m_shown = storedLines(key);
    m_loaded = true;
    m_loadedKey = key;
    m_grid->setRedraw(false);
    m_grid->setRows(m_grid->fixedRows() + int(m_shown.size()));
    // Lines repeat their rates and counts: each number is formatted once per column.
    std::vector<QHash<quint64, QString>> formatted(size_t(m_setup.columns.size()));
    // The lines' cells go into the grid in one write when the grid has no columns of its own.
    const bool oneWrite = m_grid->cols() == m_setup.columns.size();
    QStringList cells;
    if (oneWrite)
        cells.reserve(m_shown.size() * m_setup.columns.size());
    int r = m_grid->fixedRows();
    for (const QVariantList& line : std::as_const(m_shown)) {
        int i = 0;
        for (int c = 0; c < m_setup.columns.size(); ++c) {
            const DetailColumn& column = m_setup.columns[c];
            QString text;
            if (!column.field.isEmpty()) {
                // The counter moves only for columns that have a field, matching selectSql: with
                // fields in columns 0, 2 and 3, column 3 reads position 2.
                const QVariant v = line.value(i++);
                if (v.isNull()) {
                } else if (column.format.isEmpty()) {
                    text = v.toString().trimmed();
                } else if (v.typeId() == QMetaType::Double) {
                    QHash<quint64, QString>& seen = formatted[size_t(c)];
                    const double number = v.toDouble();
                    // Keying by the bit pattern gives an exact match with no rounding, and it
                    // keeps 0 and -0 apart in case the format shows them differently.
                    quint64 bits = 0;
                    std::memcpy(&bits, &number, sizeof bits);
                    auto it = seen.constFind(bits);
                    if (it == seen.constEnd())
                        it = seen.insert(bits, vb::format(v, column.format));
                    text = *it;
                } else {
                    text = vb::format(v, column.format);
                }
            }
            // The placeholder stands for a null or blank value, and cellEmpty recognises it, so it
            // does not count as something typed.
            if (text.isEmpty())
                text = column.blankText;
            if (oneWrite)
                cells.append(std::move(text));
            else
                m_grid->setTextMatrix(r, c, text);
        }
        ++r;
    }
    if (oneWrite && !cells.isEmpty())
        m_grid->setTextArrayRange(m_grid->fixedRows() * m_grid->cols(), std::move(cells));
    m_grid->setRedraw(true);
}

void DetailGrid::setLocked(bool locked)
{
    m_inputs->setLocked(locked);
    if (locked)
        m_inputs->HideControls();
}

void DetailGrid::hideEditor() { m_inputs->HideControls(); }

// A locked grid has nothing to commit and counts as success; false keeps prepareForSave from going
// on.
bool DetailGrid::commitEditor() { return m_inputs->Locked() || m_inputs->CommitOpenControl(); }

bool DetailGrid::editorVisible() const { return m_inputs->IC_R_Visible; }

bool DetailGrid::locked() const { return m_inputs->Locked(); }

void DetailGrid::ensureLine()
{
    if (m_grid->rows() == m_grid->fixedRows())
        m_grid->setRows(m_grid->rows() + 1);
}

// A cell that shows its column's placeholder, in whatever case, is as empty as a blank one.
bool DetailGrid::cellEmpty(int row, int col) const
{
    const QString text = m_grid->textMatrix(row, col).trimmed();
    const QString& blank = m_setup.columns[col].blankText;
    return text.isEmpty() || (!blank.isEmpty() && text.compare(blank, Qt::CaseInsensitive) == 0);
}

// Only columns with an editor are asked, so a serial number or a calculated amount alone does not
// make a line filled.
bool DetailGrid::lineEmpty(int row) const
{
    for (int c = 0; c < m_setup.columns.size(); ++c)
        if (m_setup.columns[c].editor != DetailColumn::NoEditor && !cellEmpty(row, c))
            return false;
    return true;
}

void DetailGrid::dropEmptyLines()
{
    const int first = m_grid->fixedRows();
    m_grid->setRedraw(false);
    // Going from the bottom up, a removal never shifts a row still to be tested. The loop stops at
    // one line, which is blanked below if it is empty, calculated cells included.
    for (int r = m_grid->rows() - 1; r >= first && m_grid->rows() > first + 1; --r)
        if (lineEmpty(r))
            m_grid->removeItem(r);
    if (m_grid->rows() == first + 1 && lineEmpty(first))
        for (int c = 0; c < m_grid->cols(); ++c)
            m_grid->setTextMatrix(first, c, QString());
    // The current row may have been among those removed, so it is brought back to the last line.
    if (m_grid->row() >= m_grid->rows())
        m_grid->setRow(m_grid->rows() - 1);
    m_inputs->RenumberAutoNumCol();
    m_grid->setRedraw(true);
}

// Returns false whenever the save must not go on, with the user taken to the cell at fault where
// one was found. Call it before writeLines, which checks neither required cells nor sizes.
bool DetailGrid::prepareForSave()
{
    if (!commitEditor())
        return false;
    m_inputs->HideControls();
    const int first = m_grid->fixedRows();
    QList<int> incomplete;
    int firstGap = -1;
    for (int r = first; r < m_grid->rows(); ++r) {
        if (lineEmpty(r))
            continue;
        for (int c = 0; c < m_setup.columns.size(); ++c) {
            // Each line is noted once, at its first missing cell; firstGap belongs to the first
            // such line, the one opened if the user declines.
            if (m_setup.columns[c].required && cellEmpty(r, c)) {
                if (incomplete.isEmpty())
                    firstGap = c;
                incomplete << r;
                break;
            }
        }
    }
    if (!incomplete.isEmpty()) {
        QList<int> numbers;
        for (int r : std::as_const(incomplete))
            numbers << r - first + 1;
        const QString text = IncompleteRowsQuestion(numbers, m_grid->textMatrix(0, firstGap).trimmed());
        // No is the default button, so a hasty Enter discards nothing. Yes lets the incomplete
        // lines be removed together with the empty ones.
        if (ui::MsgBox::show(text, vbYesNo | vbQuestion | vbDefaultButton2, QStringLiteral("Confirm")) != vbYes) {
            m_inputs->OpenCell(incomplete.first(), firstGap);
            return false;
        }
    }
    m_grid->setRedraw(false);
    // The row numbers in incomplete were taken before any removal, and only the bottom-up order
    // keeps them right.
    for (int r = m_grid->rows() - 1; r >= first; --r) {
        if (!lineEmpty(r) && !incomplete.contains(r))
            continue;
        if (m_grid->rows() > first + 1) {
            m_grid->removeItem(r);
        } else {
            for (int c = 0; c < m_grid->cols(); ++c)
                m_grid->setTextMatrix(r, c, QString());
        }
    }
    m_inputs->RenumberAutoNumCol();
    m_grid->setRedraw(true);
    // Sizes are checked after the removal, so discarded lines cannot stop the save and the line
    // number in the message agrees with what the grid now shows.
    for (int r = first; r < m_grid->rows(); ++r) {
        for (int c = 0; c < m_setup.columns.size(); ++c) {
            const DetailColumn& column = m_setup.columns[c];
            if (!isNumberField(column.field) || numberFitsField(m_grid->textMatrix(r, c)))
                continue;
            ui::MsgBox::show(QStringLiteral("Line %1: %2 is too large to be stored.")
                                 .arg(r - first + 1)
                                 .arg(column.heading.mid(1).trimmed()),
                vbOKOnly | vbCritical, QStringLiteral("Error!"));
            m_grid->setRow(r);
            m_grid->setCol(c);
            m_grid->setFocus(Qt::OtherFocusReason);
            return false;
        }
    }
    return true;
}

// Must run before deleteStored, since the record's own deleted lines would look like another
// user's change. A record loaded with no lines is compared too, so lines added meanwhile are
// noticed.
void DetailGrid::checkUnchanged() const
{
    if (!m_loaded)
        return;
    if (storedLines(m_loadedKey) != m_shown)
        throw db::DbError(db::DbError::RowGone, 0,
            QStringLiteral("The lines of the record were changed by another user since they were shown."));
}

// Takes several keys and skips nulls and repeats: 5, 5, null, 7 runs two deletes.
void DetailGrid::deleteStored(const QVariantList& keys) const
{
    const QString sql
        = QStringLiteral("DELETE FROM %1 WHERE %2 = ?")
              .arg(db::Connection::quoteIdentifier(m_setup.table), db::Connection::quoteIdentifier(m_setup.keyField));
    QVariantList done;
    for (const QVariant& key : keys) {
        if (key.isNull() || done.contains(key))
            continue;
        connection().execute(sql, { key });
        done << key;
    }
}

// The order of the tests matters: number columns are settled before the empty test, so a blank
// number cell goes through vb::val and is not stored as null.
QVariant DetailGrid::storedValue(int row, int c) const
{
    const DetailColumn& column = m_setup.columns[c];
    if (column.autoNumber)
        return int(vb::val(m_grid->textMatrix(row, c)));
    if (isNumberField(column.field)) {
        const double v = vb::val(m_grid->textMatrix(row, c));
        return column.paise ? vb::roundPaise(v) : v;
    }
    // A placeholder is stored as null, never as its words, and load puts it back when the line is
    // shown again.
    if (cellEmpty(row, c))
        return QVariant();
    // A date typed in a cell is stored as a date, so that it sorts and compares as one.
    const QString text = m_grid->textMatrix(row, c).trimmed();
    // Text in a date field that cannot be read as a date is kept as typed.
    if (column.field.startsWith(QLatin1String("dat"), Qt::CaseInsensitive) && vb::isDate(text))
        return vb::cdate(text).date();
    return text;
}

// The key comes first in both the names and the values, and cols keeps the rest in step: two
// written columns give three names and three question marks. Lines go in from top to bottom. No
// transaction is opened here, so joining this to deleteStored is up to the caller.
void DetailGrid::writeLines(const QVariant& key) const
{
    QStringList names { db::Connection::quoteIdentifier(m_setup.keyField) };
    QList<int> cols;
    for (int c = 0; c < m_setup.columns.size(); ++c) {
        const DetailColumn& column = m_setup.columns[c];
        if (column.field.isEmpty() || !column.written)
            continue;
        names << db::Connection::quoteIdentifier(column.field);
        cols << c;
    }
    const QString sql = QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                            .arg(db::Connection::quoteIdentifier(m_setup.table), names.join(QStringLiteral(", ")),
                                QStringList(names.size(), QStringLiteral("?")).join(QStringLiteral(", ")));
    for (int r = m_grid->fixedRows(); r < m_grid->rows(); ++r) {
        if (lineEmpty(r))
            continue;
        QVariantList values;
        values.reserve(cols.size() + 1);
        values << key;
        for (int c : std::as_const(cols))
            values << storedValue(r, c);
        connection().execute(sql, values);
    }
}

double DetailGrid::cellValue(int row, const QString& field) const { return vb::val(cellText(row, field)); }

// An unknown field gives an empty string, not an error, and cellValue then reads its number from
// that.
QString DetailGrid::cellText(int row, const QString& field) const
{
    const int c = col(field);
    return c < 0 ? QString() : m_grid->textMatrix(row, c);
}

// Declared sizes of the text fields ("TEXT(200)"), read once from the table's definition.
void DetailGrid::readFieldSizes()
{
    // Set before the query, so a failed read is not tried again at each opening of an editor. The
    // sizes then stay empty, and editorShown takes a missing size as no limit.
    m_sizesRead = true;
    m_fieldSizes.clear();
    QHash<QString, int> declared;
    static const QRegularExpression sized(QStringLiteral("\\(\\s*(\\d+)\\s*\\)"));
    try {
        for (const QVariantList& row : connection().rows(
                 QStringLiteral("PRAGMA table_info(%1)").arg(db::Connection::quoteIdentifier(m_setup.table)))) {
            // Table_info gives the name in position 1 and the declared type in position 2. Only a
            // single number in brackets counts, so a type like "DECIMAL(10,2)" yields no size.
            const auto m = sized.match(row.value(2).toString());
            if (m.hasMatch())
                declared.insert(row.value(1).toString().toLower(), m.captured(1).toInt());
        }
    } catch (const db::DbError&) {
        return;
    }
    // One entry is added for each column, zeros included, so the list can be read by column
    // number.
    for (const DetailColumn& c : std::as_const(m_setup.columns))
        m_fieldSizes << (c.field.isEmpty() || isNumberField(c.field) ? 0 : declared.value(c.field.toLower()));
}

// The editor lies over its cell as wide as the column: a figure it shows (a rate written grouped,
// "12,500.00") that the column's width would cut widens the column as far as the figure needs, as
// a figure of the cells does; a text is cut as the box scrolls it.
void DetailGrid::fitEditorFigure(Nedo* box)
{
    const int c = m_grid->col();
    // An editor can serve several columns, so the current one must really be its own. Hidden
    // columns stay hidden.
    if (c < 0 || c >= m_setup.columns.size() || m_setup.columns[c].editorName != box->objectName()
        || !m_grid->colWidthGiven(c) || m_grid->colWidth(c) == 0)
        return;
    const auto* line = box->findChild<QLineEdit*>(QStringLiteral("txtTextBox"));
    if (!line || !looksLikeFigure(line->text()))
        return;
    // The box's margins round its text (its text box fills it), and the room the text keeps off
    // each side and the cursor.
    constexpr int textMargins = 5;
    const int frame = std::max(0, line->width() - line->contentsRect().width());
    // A figure of 58 pixels with a frame of 2 needs 65, so a column of 60 is widened to 65. The
    // column is never narrowed here; the next applyWidths works its width out from the setup
    // again.
    const int need = QFontMetrics(line->font()).horizontalAdvance(line->text()) + textMargins + frame;
    const int shown = ui::twips::toPixels(m_grid->colWidth(c));
    if (need <= shown)
        return;
    m_grid->setColWidth(c, ui::twips::fromPixels(need));
    if (box->isVisible())
        box->resize(ui::twips::toPixels(m_grid->cellWidth()), box->height());
}

// The editor over a text column takes no more than the field holds, nor more than its form
// allows it. The form's limit is read once: an editor shared by columns of other sizes keeps it.
void DetailGrid::editorShown()
{
    if (!m_sizesRead)
        readFieldSizes();
    const int c = m_grid->col();
    if (c < 0 || c >= m_setup.columns.size())
        return;
    if (auto* box = nedo(m_setup.columns[c].editorName)) {
        fitEditorFigure(box);
        static const char* const kOwnLimit = "detailGridOwnMaxLength";
        // The form's limit is kept on the box itself, because after the first setMaxLength the box
        // would report the narrowed value as its own.
        QVariant own = box->property(kOwnLimit);
        if (!own.isValid()) {
            own = box->maxLength();
            box->setProperty(kOwnLimit, own);
        }
        const int size = m_fieldSizes.value(c);
        const int limit = own.toInt();
        // The smaller positive limit wins: a field of 30 under a form limit of 50 gives 30, a
        // field of 200 under no form limit gives 200, and a field of unknown size leaves the
        // form's limit.
        box->setMaxLength(size > 0 && (limit <= 0 || size < limit) ? size : limit);
    }
}
