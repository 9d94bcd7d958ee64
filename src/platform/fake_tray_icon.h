#pragma once

#include "platform/tray_icon.h"

#include <QIcon>
#include <QMenu>
#include <QPointer>
#include <QString>

// A tray icon for tests: it keeps what it was given. Tests emit clicked()
// and doubleClicked() themselves.
class FakeTrayIcon final : public TrayIcon {
public:
    using TrayIcon::TrayIcon;

    void SetIcon(const QIcon& icon) override
    {
        IconValue = icon;
        ++IconChanges;
    }
    void SetToolTip(const QString& text) override { ToolTip = text; }
    void SetMenu(QMenu* menu) override { MenuValue = menu; }
    QMenu* Menu() const override { return MenuValue; }
    void Show() override { Visible = true; }
    void Hide() override { Visible = false; }
    bool HostAvailable() const override { return HostPresent; }

    QIcon IconValue;
    int IconChanges = 0;
    QString ToolTip;
    QPointer<QMenu> MenuValue;
    bool Visible = false;
    bool HostPresent = true;
};
