/*
 * Wraps one QSystemTrayIcon owned by this object, passing calls through and turning its
 * activations into the TrayIcon signals.
 */
#include "platform/system_tray_icon.h"

#include <QMenu>
#include <QSystemTrayIcon>

SystemTrayIcon::SystemTrayIcon(QObject* parent)
    : TrayIcon(parent)
    , icon_(new QSystemTrayIcon(this))
{
    connect(icon_, &QSystemTrayIcon::activated, this, [this](QSystemTrayIcon::ActivationReason reason) {
        // Only a plain click and a double-click are reported; the context-menu and middle-click
        // reasons are ignored.
        if (reason == QSystemTrayIcon::Trigger)
            emit clicked();
        else if (reason == QSystemTrayIcon::DoubleClick)
            emit doubleClicked();
    });
}

void SystemTrayIcon::SetIcon(const QIcon& icon)
{
    icon_->setIcon(icon);
}

void SystemTrayIcon::SetToolTip(const QString& text)
{
    icon_->setToolTip(text);
}

void SystemTrayIcon::SetMenu(QMenu* menu)
{
    menu_ = menu;
    icon_->setContextMenu(menu);
}

QMenu* SystemTrayIcon::Menu() const
{
    // menu_ is a QPointer, so this returns null once the menu has been destroyed.
    return menu_;
}

void SystemTrayIcon::Show()
{
    icon_->show();
}

void SystemTrayIcon::Hide()
{
    icon_->hide();
}

bool SystemTrayIcon::HostAvailable() const
{
    return QSystemTrayIcon::isSystemTrayAvailable();
}
