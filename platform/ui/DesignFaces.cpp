#include "platform/ui/DesignFaces.h"

#include <QFont>
#include <QString>

namespace ui {

void registerFontSubstitutions()
{
    static const bool done = [] {
        // Of the packaged sans faces, FreeSans comes nearest the design's screen face in width
        // (measured over the program's captions: 1.4 % wider on the whole, DejaVu Sans 15 %).
        const QString sans = QStringLiteral("FreeSans");
        const QString wideSans = QStringLiteral("DejaVu Sans");
        const QString metricSans = QStringLiteral("Liberation Sans");
        for (const char* face : { "Segoui", "Segoe UI", "MS Sans Serif", "Microsoft Sans Serif", "Tahoma" })
            QFont::insertSubstitutions(QLatin1String(face), { sans, metricSans, wideSans });
        QFont::insertSubstitutions(QStringLiteral("Arial"), { metricSans, wideSans });
        QFont::insertSubstitutions(QStringLiteral("Times New Roman"), { QStringLiteral("Liberation Serif") });
        QFont::insertSubstitutions(QStringLiteral("Courier New"), { QStringLiteral("Liberation Mono") });
        return true;
    }();
    Q_UNUSED(done);
}

}
