/*
 * Shows the vendor's texts and logo from the installation settings in a small dialog of fixed
 * size. The constructor makes the labels, lays them out in a grid, takes the window size from what
 * they need and centres it. That first centring cannot count the title bar and border, which the
 * window system adds later, so moveEvent centres once more when they appear.
 */
#include "app/frmAboutUs.h"

#include "core/InstallationSettings.h"

#include <QFrame>
#include <QGridLayout>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPixmap>
#include <QScreen>
#include <QVBoxLayout>

frmAboutUs::frmAboutUs(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("frmAboutUs"));
    setWindowTitle(QStringLiteral("About Us"));
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    frameFooter = new QFrame(this);
    frameFooter->setObjectName(QStringLiteral("frameFooter"));
    frameFooter->setAutoFillBackground(true);
    QPalette p = frameFooter->palette();
    p.setColor(QPalette::Window, QColor(250, 250, 250));
    frameFooter->setPalette(p);
    outer->addWidget(frameFooter);

    auto label = [this](const char* name, const QString& text) {
        auto* l = new QLabel(text, frameFooter);
        l->setObjectName(QString::fromLatin1(name));
        return l;
    };
    const auto setting = [](const char* key) { return InstallationSettings::value(QString::fromLatin1(key)); };
    lblHeading = label("lblHeading", QStringLiteral("Powered By"));
    QFont bold = lblHeading->font();
    bold.setBold(true);
    lblHeading->setFont(bold);
    Image1 = label("Image1", QString());
    Image1->setFixedSize(61, 70);
    const QPixmap logo(setting("Vendor/Logo"));
    // A path that is unset or cannot be read gives a null pixmap; the label then stays empty but
    // keeps its 61 x 70 place in the grid.
    if (!logo.isNull())
        Image1->setPixmap(logo.scaled(Image1->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation));
    lblMktBy = label("lblMktBy", setting("Vendor/Name"));
    lblAddress1 = label("lblAddress1", setting("Vendor/Address1"));
    lblAddress2 = label("lblAddress2", setting("Vendor/Address2"));
    lblPhone = label("lblPhone", setting("Vendor/Phone"));
    QFont phone = bold;
    phone.setPointSizeF(bold.pointSizeF() * 1.2);
    lblPhone->setFont(phone);

    auto* grid = new QGridLayout(frameFooter);
    grid->addWidget(lblHeading, 0, 0, 1, 2);
    grid->addWidget(Image1, 1, 0, 3, 1, Qt::AlignTop);
    grid->addWidget(lblMktBy, 1, 1);
    grid->addWidget(lblAddress1, 2, 1);
    grid->addWidget(lblAddress2, 3, 1);
    grid->addWidget(lblPhone, 4, 0, 1, 2);
    grid->setColumnStretch(1, 1);
    // Asked after the grid is filled, since sizeHint() comes from the layout. A long address
    // widens the window; short texts leave it at 360 x 170.
    setFixedSize(qMax(360, sizeHint().width()), qMax(170, sizeHint().height()));
    centreOnScreen();
}

void frmAboutUs::centreOnScreen()
{
    // The whole window, its frame included, in the middle of the screen's free area.
    const QScreen* screen = this->screen() ? this->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QSize outer = frameGeometry().size(); // move() places the frame
    move(screen->availableGeometry().center() - QPoint(outer.width() / 2, outer.height() / 2));
}

void frmAboutUs::moveEvent(QMoveEvent* event)
{
    QDialog::moveEvent(event);
    // Centred again once the window system has given it its frame (title bar and border).
    if (!m_framed && isVisible() && frameGeometry().size() != size()) {
        // Set before centring: the move() in there can bring another moveEvent, which must find
        // the flag up. Later moves, the user's own among them, are then left alone.
        m_framed = true;
        centreOnScreen();
    }
}

void frmAboutUs::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape) {
        close();
        return;
    }
    QDialog::keyPressEvent(event);
}
