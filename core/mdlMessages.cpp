/*
 * Turns exceptions into message boxes and holds two small helpers for questions and the Enter key.
 * The ShowErrorMessage overloads form a chain: the one without arguments takes the exception being
 * handled, the next gives certain errors their own wording, and the rest pass through
 * DescribeError to the one that shows number and text. Whichever way an error takes, the mouse
 * pointer ends at the default, so a caller that set the hourglass need not reset it after
 * reporting.
 */
#include "core/mdlMessages.h"

#include "core/mdlVariables.h"
#include "platform/db/DbError.h"
#include "platform/runtime/VbError.h"
#include "platform/ui/MousePointer.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/Screen.h"

#include <QApplication>
#include <QHash>
#include <QWidget>

// Outside a catch block there is no current exception; the pointer is then null and the box shows
// code 0 with no text.
void ShowErrorMessage() { ShowErrorMessage(std::current_exception()); }

namespace {
// The records other rows name by a foreign key, in the clerk's words, by the table that holds them.
QString recordKind(const QString& table)
{
    // The keys must be in lower case, because the lookup lowers the table name first. A table not
    // listed gives an empty text, which makes MissingRecordMessage use its general sentence.
    static const QHash<QString, QString> kinds {
        { QStringLiteral("ac_ledgermaster"), QStringLiteral("Ledger") },
        { QStringLiteral("ac_vouchertypes"), QStringLiteral("Voucher type") },
        { QStringLiteral("ac_vouchermaster"), QStringLiteral("Voucher") },
        { QStringLiteral("vehiclemaster"), QStringLiteral("Vehicle") },
        { QStringLiteral("itemmaster"), QStringLiteral("Item") },
        { QStringLiteral("finisheditems_master"), QStringLiteral("Item") },
        { QStringLiteral("uom"), QStringLiteral("Unit") },
        { QStringLiteral("locationmaster"), QStringLiteral("Location") },
        { QStringLiteral("mitti_location"), QStringLiteral("Location") },
        { QStringLiteral("accessorymaster"), QStringLiteral("Accessory") },
        { QStringLiteral("ordermaster"), QStringLiteral("Order") },
        { QStringLiteral("purchase"), QStringLiteral("Purchase bill") },
        { QStringLiteral("issues_master"), QStringLiteral("Issue voucher") },
        { QStringLiteral("accessoryissue"), QStringLiteral("Accessory issue") },
        { QStringLiteral("mitti_master"), QStringLiteral("Raw earth voucher") },
        { QStringLiteral("pathai_master"), QStringLiteral("Moulding voucher") },
        { QStringLiteral("nikasi"), QStringLiteral("Unloading voucher") },
    };
    return kinds.value(table.toLower());
}
}

QString MissingRecordMessage(const db::DbError& error)
{
    const QString kind = recordKind(error.relatedTable);
    const QString after = QStringLiteral(": another user may have removed it meanwhile. Nothing was saved.");
    // Kind and key are both needed for the exact wording. Table "UOM" with key "Kg" gives: Unit
    // "Kg" was not found, followed by the common ending.
    if (kind.isEmpty() || error.relatedKey.isEmpty())
        return QStringLiteral("A record this entry names was not found") + after;
    // Both values go in with one arg() call, so a key that itself contains "%1" or "%2" is shown
    // as it is and not filled in.
    return QStringLiteral("%1 \"%2\" was not found").arg(kind, error.relatedKey) + after;
}

ErrorDescription DescribeError(std::exception_ptr error)
{
    ErrorDescription result;
    if (!error)
        return result;
    // Rethrowing is how the type inside an exception_ptr is found. The particular types are caught
    // ahead of std::exception, which would otherwise take any that derive from it.
    try {
        std::rethrow_exception(error);
    } catch (const vb::Error& e) {
        result.number = e.number;
        result.description = e.description;
    } catch (const db::DbError& e) {
        result.number = e.sqliteCode;
        result.description = e.message;
    } catch (const std::exception& e) {
        result.description = QString::fromLocal8Bit(e.what());
    } catch (...) {
    }
    return result;
}

// The error is rethrown once here to pick out the cases with their own message, each of which
// returns. Everything else, database errors of other kinds included, drops out of the try block to
// the common report at the end.
void ShowErrorMessage(std::exception_ptr error)
{
    if (error) {
        try {
            std::rethrow_exception(error);
        } catch (const ProgramEnd&) {
            // The program is already ending after its own message.
            ui::MousePointer::set(vbDefault);
            return;
        } catch (const db::DbError& e) {
            if (e.kind == db::DbError::MissingRelated) {
                ui::MsgBox::show(MissingRecordMessage(e), vbOKOnly | vbExclamation, QStringLiteral("Error!"));
                ui::MousePointer::set(vbDefault);
                return;
            }
            if (e.kind == db::DbError::CompanyChanged) {
                // Nothing was written; the words say what happened and what to do.
                ui::MsgBox::show(e.message, vbOKOnly | vbExclamation, QStringLiteral("Error!"));
                ui::MousePointer::set(vbDefault);
                return;
            }
            if (e.kind == db::DbError::WaitCancelled) {
                // The user's own choice, not a fault: said plainly.
                ui::MsgBox::show(e.message, vbOKOnly | vbInformation, QStringLiteral("Information!"));
                ui::MousePointer::set(vbDefault);
                return;
            }
        } catch (...) {
        }
    }
    // A null error arrives here too and is shown as code 0 with an empty description.
    const ErrorDescription e = DescribeError(error);
    ShowErrorMessage(e.number, e.description);
}

void ShowErrorMessage(int number, const QString& description)
{
    ui::MsgBox::show(QStringLiteral("Message Code ") + QString::number(number) + QLatin1Char('\n') + description,
        vbOKOnly, QStringLiteral("Error!"));
    ui::MousePointer::set(vbDefault);
}

bool ConfirmYesNo(const QString& strMessage, const QString& strTitle)
{
    // Any answer other than Yes counts as a refusal.
    return ui::MsgBox::show(strMessage, vbYesNo | vbCritical, strTitle) == vbYes;
}

void EnterToTab(int& KeyAscii)
{
    if (KeyAscii != 13)
        return;
    // With no focused widget nothing moves, but the key is still swallowed below.
    if (QWidget* active = QApplication::focusWidget())
        ui::sendTab(active);
    KeyAscii = 0;
}
