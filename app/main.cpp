#include <QApplication>
#include <QMainWindow>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Tejora"));
    QMainWindow window;
    window.setObjectName(QStringLiteral("mdiMain"));
    window.setWindowTitle(QStringLiteral("Tejora"));
    window.resize(1024, 700);
    window.show();
    return app.exec();
}
