/*
 * Keeps options as key and text pairs in one cached recordset, rstDefs, and copies known keys into
 * global variables. GetOption and SaveOption open the recordset when needed and move its current
 * row to the key. LoadOptions does not open it: it walks the rows only if the recordset is open
 * already, and otherwise sets no more than the two list defaults at its end. All three move the
 * same cursor, so no caller can rely on the current row staying put.
 */
#include "core/mdlLocal.h"

#include "core/clsADO.h"
#include "core/mdlVariables.h"
#include "platform/runtime/vb.h"
#include "platform/ui/MousePointer.h"

#include <QLabel>
#include <exception>
#include <functional>

namespace {

// A fresh opening has just read the table, so Requery matters only for a recordset that was open
// before.
void openDefs(bool Requery)
{
    if (!rstDefs || !rstDefs->isOpen())
        rstDefs = objADO->MakeRecordSet(QStringLiteral("Defs"));
    else if (Requery)
        rstDefs->requery();
}

// Moves to the row of the key; the find is typed, so a key is never read as SQL or criterion text.
bool findOption(const QString& OptionName)
{
    // Both callers make sure there is at least one row before coming here. On success the found
    // row is the current one, which GetOption reads and SaveOption overwrites.
    rstDefs->moveFirst();
    return rstDefs->findFirst(rstDefs->fieldName(0), QStringLiteral("="), OptionName);
}

qint16 wholeNumber(const QString& text) { return static_cast<qint16>(vb::cint(vb::val(text))); }

}

QString GetOption(const QString& OptionName, bool Requery)
{
    ui::MousePointer::set(vbHourglass);
    openDefs(Requery);
    QString result;
    // An empty table or an absent key leaves the result empty, so a caller cannot tell a missing
    // option from one stored as empty text.
    if (rstDefs && rstDefs->recordCount() >= 1 && findOption(OptionName))
        result = rstDefs->field(1).text();
    ui::MousePointer::set(vbDefault);
    return result;
}

void SaveOption(const QString& OptionName, const QString& Value, bool Requery)
{
    ui::MousePointer::set(vbHourglass);
    openDefs(Requery);
    if (!rstDefs) {
        ui::MousePointer::set(vbDefault);
        return;
    }
    // The count is tested first so that no search runs on an empty table. If the key is found, no
    // row is added and the values below go into that row.
    if (rstDefs->recordCount() < 1 || !findOption(OptionName)) {
        rstDefs->addNew();
        rstDefs->setValue(0, OptionName);
    }
    rstDefs->setValue(1, Value);
    rstDefs->update();
    ui::MousePointer::set(vbDefault);
}

void LoadOptions(QLabel* lblCurrrentDate)
{
    // Each step stands alone: a value that cannot be converted leaves its global as it was.
    const auto step = [](const std::function<void()>& work) {
        try {
            work();
        } catch (const ProgramEnd&) {
            // The program's end must get through; the catch below would swallow it and the walk
            // would go on.
            throw;
        } catch (...) {
        }
    };

    bool sawWorkingDate = false;
    // Noted before the walk: the working date and its label are touched below only if there was an
    // open table to read.
    const bool walked = rstDefs && rstDefs->isOpen();
    if (walked && rstDefs->recordCount() > 0) {
        step([] { rstDefs->moveFirst(); });
        while (rstDefs->isOpen() && !rstDefs->eof()) {
            QString key;
            QString value;
            // If the key cannot be read it stays empty, matches no branch below, and the walk goes
            // on with the next row.
            step([&] {
                key = rstDefs->field(0).text().toLower();
                value = rstDefs->field(1).text();
            });
            step([&] {
                if (key == QLatin1String("chkaskforbackup")) {
                    blnAskForBackup = vb::val(value) != 0;
                } else if (key == QLatin1String("datdefdate")) {
                    // Set before the date is parsed, as a row with an unreadable date already gets
                    // today's date here.
                    sawWorkingDate = true;
                    const auto date = vb::parseDate(value);
                    datWorkingDate = date ? date->date() : vb::today();
                } else if (key == QLatin1String("nedoafter")) {
                    strBackupAfterTime = value;
                } else if (key == QLatin1String("ddloperatingsystem")) {
                    strOperatingSystem = value;
                } else if (key == QLatin1String("prn_top_margin")) {
                    const qint16 n = wholeNumber(value);
                    // Zero stands for "not set": a value of 12 gives 12, while 0 gives the default
                    // 5. The other print settings below work alike, each with its own default.
                    intPrnTopMargin = n == 0 ? 5 : n;
                } else if (key == QLatin1String("prn_bottom_margin")) {
                    const qint16 n = wholeNumber(value);
                    intPrnBottomMargin = n == 0 ? 5 : n;
                } else if (key == QLatin1String("prn_left_margin")) {
                    const qint16 n = wholeNumber(value);
                    intPrnLeftMargin = n == 0 ? 2 : n;
                } else if (key == QLatin1String("prn_right_margin")) {
                    const qint16 n = wholeNumber(value);
                    intPrnRightMargin = n == 0 ? 1 : n;
                } else if (key == QLatin1String("prn_paper_length")) {
                    const qint16 n = wholeNumber(value);
                    intPrnPaperLength = n == 0 ? 70 : n;
                } else if (key == QLatin1String("prn_paper_width")) {
                    const qint16 n = wholeNumber(value);
                    intPrnPaperWidth = n == 0 ? 80 : n;
                } else if (key == QLatin1String("chkusechakka")) {
                    blnUseChakka = vb::val(value) != 0;
                } else if (key == QLatin1String("chkkeepcustommenuopened")) {
                    intKeepCustomMenuOpened = wholeNumber(value);
                } else if (key == QLatin1String("numdigonallinesfix")) {
                    intPikroListHeight = wholeNumber(value);
                } else if (key == QLatin1String("numdigfixfontsize")) {
                    intPikroFontSize = wholeNumber(value);
                }
            });
            bool moved = false;
            step([&] {
                rstDefs->moveNext();
                moved = true;
            });
            // If moveNext fails the same row would come round for ever, so the walk ends here.
            if (!moved)
                break;
        }
    }

    // A company that never stored a working date starts at today, like an invalid one.
    if (walked && !sawWorkingDate)
        datWorkingDate = vb::today();
    if (walked && lblCurrrentDate)
        lblCurrrentDate->setText(
            QStringLiteral("Current Date\n") + datWorkingDate.toString(QStringLiteral("dd/MM/yyyy")));

    // Runs even when nothing was walked, so these two are never left at 0. The print defaults
    // above apply only when their key has a row.
    if (intPikroListHeight == 0)
        intPikroListHeight = 2000;
    if (intPikroFontSize == 0)
        intPikroFontSize = 12;
}
