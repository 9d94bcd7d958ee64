// The least a Qt Widgets tray program does at start: an application, a tray
// icon with a one-entry menu and one tiny frameless tool window. Its start-up
// time and memory are the floor that the start-up benchmark compares with.
#include <QApplication>
#include <QIcon>
#include <QMenu>
#include <QPixmap>
#include <QSystemTrayIcon>
#include <QWidget>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);

    QPixmap pixmap(16, 16);
    pixmap.fill(Qt::darkCyan);

    QMenu menu;
    menu.addAction(QStringLiteral("Exit"), &app, &QCoreApplication::quit);

    QSystemTrayIcon tray{QIcon(pixmap)};
    tray.setToolTip(QStringLiteral("TrayFloor"));
    tray.setContextMenu(&menu);
    tray.show();

    QWidget window(nullptr, Qt::Tool | Qt::FramelessWindowHint);
    window.setWindowTitle(QStringLiteral("TrayFloor"));
    window.resize(1, 1);
    window.show();

    return app.exec();
}
