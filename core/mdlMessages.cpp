#include "core/mdlMessages.h"

#include "core/mdlVariables.h"
#include "platform/db/DbError.h"
#include "platform/runtime/VbError.h"
#include "platform/ui/MousePointer.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/Screen.h"

#include <QApplication>
#include <QWidget>

void ShowErrorMessage() { ShowErrorMessage(std::current_exception()); }

ErrorDescription DescribeError(std::exception_ptr error)
{
    ErrorDescription result;
    if (!error)
        return result;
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
            if (e.kind == db::DbError::WaitCancelled) {
                // The user's own choice, not a fault: said plainly.
                ui::MsgBox::show(e.message, vbOKOnly | vbInformation, QStringLiteral("Information!"));
                ui::MousePointer::set(vbDefault);
                return;
            }
        } catch (...) {
        }
    }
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
    return ui::MsgBox::show(strMessage, vbYesNo | vbCritical, strTitle) == vbYes;
}

void EnterToTab(int& KeyAscii)
{
    if (KeyAscii != 13)
        return;
    if (QWidget* active = QApplication::focusWidget())
        ui::sendTab(active);
    KeyAscii = 0;
}
