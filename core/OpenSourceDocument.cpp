/*
 * Splits a ledger row's details text at its commas, looks element 2 up in a table of routes, opens
 * the form the route names and moves it with the key in element 0. Too few elements, an unknown
 * source or a form that does not open end the call with a result before any form is brought
 * forward; after that, a form lacking a needed member ends it with an error. The route table and
 * the window host are function-local statics shared by the whole program, so a change to either
 * holds for every later call.
 */
#include "core/OpenSourceDocument.h"

#include "core/KeyFieldHost.h"
#include "platform/runtime/vb.h"
#include "platform/ui/FormRegistry.h"
#include "platform/ui/MsgBox.h"

#include <QCoreApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMetaObject>
#include <QWidget>

namespace {

QList<SourceDocumentRoute>& routeTable()
{
    using R = SourceRouting;
    // Built on the first call, so a route can be added at any moment, even during static
    // initialisation.
    static QList<SourceDocumentRoute> table = {
        { QStringLiteral("CashReturn"), QStringLiteral("frmCashReturn"), R::VoucherNumber },
        { QStringLiteral("frmSaleVoucher"), QStringLiteral("frmSaleVoucher"), R::VoucherNumber },
        { QStringLiteral("frmReceiptVoucher"), QStringLiteral("frmReceiptVoucher"), R::VoucherNumber },
        { QStringLiteral("frmPaymentVoucher"), QStringLiteral("frmPaymentVoucher"), R::VoucherNumber },
        { QStringLiteral("Pathai"), QStringLiteral("frmRecordPathai"), R::VoucherNumber },
        // Both carrying sources open the date-wise form; the first kind of carrying form is
        // never opened from a ledger.
        { QStringLiteral("frmKachiDhuhai"), QStringLiteral("frmKachiDhuhaiMethod2"), R::CarryingDayThenGrid },
        { QStringLiteral("frmKachiDhuhaiMethod2"), QStringLiteral("frmKachiDhuhaiMethod2"), R::CarryingDayLoadNow },
        { QStringLiteral("frmEnterWaste"), QStringLiteral("frmEnterWaste"), R::VoucherNumber },
        { QStringLiteral("frmPurchaseVoucher"), QStringLiteral("frmPurchaseVoucher"), R::VoucherNumber },
        { QStringLiteral("frmReceivables"), QStringLiteral("frmReceivables"), R::VoucherNumber },
        { QStringLiteral("Nikasi"), QStringLiteral("frmNikasi"), R::VoucherNumber },
        { QStringLiteral("Absent"), QStringLiteral("frmMarkAbsents"), R::VoucherNumber },
        { QStringLiteral("Orders"), QStringLiteral("frmBookOrders"), R::VoucherNumber },
    };
    return table;
}

std::function<void(QWidget*)>& windowHost()
{
    // Empty until the program sets it; bringForward then shows the form wherever it already is.
    static std::function<void(QWidget*)> host;
    return host;
}

[[noreturn]] void unsupported(const QString& member)
{
    throw vb::Error(438, QStringLiteral("OpenSourceDocument"),
        QStringLiteral("Object doesn't support this property or method: ") + member);
}

// Load, show without modality, focus, and let the window settle before it is moved.
void bringForward(QWidget* form)
{
    // Comes before show, because the host may wrap the form in the subwindow that the parent test
    // below looks for.
    if (windowHost())
        windowHost()(form);
    form->show();
    if (auto* frame = qobject_cast<QMdiSubWindow*>(form->parentWidget())) {
        frame->show();
        if (QMdiArea* area = frame->mdiArea())
            area->setActiveSubWindow(frame);
    }
    form->raise();
    form->activateWindow();
    ui::focusForm(form);
    // Handlers of queued events run inside this call, so the form's own code can run before the
    // caller sets the key or the day.
    QCoreApplication::processEvents();
}

QWidget* member(QWidget* form, const QString& name)
{
    auto* child = form->findChild<QWidget*>(name);
    if (!child)
        unsupported(name);
    return child;
}

void setDay(QWidget* form, const QString& day)
{
    QWidget* box = member(form, QStringLiteral("datDate"));
    // setProperty returns false for a property the class does not declare, so a wrong kind of box
    // raises the error instead of quietly losing the day.
    if (!box->setProperty("Text", day))
        unsupported(QStringLiteral("datDate.Text"));
}

}

const QList<SourceDocumentRoute>& SourceDocuments::routes() { return routeTable(); }

std::optional<SourceDocumentRoute> SourceDocuments::routeOf(const QString& sourceName)
{
    for (const SourceDocumentRoute& route : std::as_const(routeTable()))
        if (route.sourceName == sourceName)
            return route;
    return std::nullopt;
}

void SourceDocuments::add(const SourceDocumentRoute& route)
{
    // Replacing in place keeps one route per source name, which lets routeOf stop at its first
    // match.
    for (SourceDocumentRoute& existing : routeTable()) {
        if (existing.sourceName == route.sourceName) {
            existing = route;
            return;
        }
    }
    routeTable().append(route);
}

void SourceDocuments::setWindowHost(std::function<void(QWidget*)> host) { windowHost() = std::move(host); }

SourceDocumentResult OpenSourceDocument(const QString& details)
{
    const QStringList elements = details.split(QLatin1Char(','));
    // Empty elements count: "12,,Orders" has three and passes, "12,Orders" has two and does not.
    if (elements.size() < 3)
        return SourceDocumentResult::TooFewElements;
    const auto route = SourceDocuments::routeOf(elements.at(2));
    if (!route)
        return SourceDocumentResult::UnknownSource;

    QWidget* form = ui::FormRegistry::open(route->formName);
    if (!form) {
        ui::MsgBox::show(QStringLiteral("The window that shows this entry (%1) is not available.").arg(route->formName),
            vbInformation, QStringLiteral("Information"));
        return SourceDocumentResult::FormNotAvailable;
    }

    const QString key = elements.at(0);
    switch (route->routing) {
    case SourceRouting::VoucherNumber: {
        // Checked before bringForward, so a form of the wrong kind raises its error without being
        // brought forward.
        auto* host = dynamic_cast<KeyFieldHost*>(form);
        if (!host)
            unsupported(QStringLiteral("FindKeyFieldOfMaster"));
        // Only the leading number counts: "0125 x" reaches the form as "125", and a key without
        // one as "0".
        const int number = vb::clng(vb::val(key));
        bringForward(form);
        host->FindKeyFieldOfMaster(QString::number(number));
        break;
    }
    case SourceRouting::CarryingDayThenGrid: {
        QWidget* grid = member(form, QStringLiteral("fGrid_DSFOE"));
        bringForward(form);
        // A key "05-04-2024~3" gives "05-04-2024"; without a "~" the whole key is the day.
        setDay(form, key.section(QLatin1Char('~'), 0, 0));
        // Leaving the date box loads the day.
        grid->setFocus();
        break;
    }
    case SourceRouting::CarryingDayLoadNow:
        bringForward(form);
        setDay(form, key);
        // The direct connection runs the method before this returns, so Opened is reported only
        // after it has finished; false means the form has no such invokable method.
        if (!QMetaObject::invokeMethod(form, "datDate_LostFocus", Qt::DirectConnection))
            unsupported(QStringLiteral("datDate_LostFocus"));
        break;
    }
    return SourceDocumentResult::Opened;
}
