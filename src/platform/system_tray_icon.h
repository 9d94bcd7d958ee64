#pragma once

#include "platform/tray_icon.h"

#include <QPointer>

class QSystemTrayIcon;

// The notification-area icon through Qt: a StatusNotifierItem where the
// desktop offers one, the X11 system tray otherwise.
class SystemTrayIcon final : public TrayIcon {
    Q_OBJECT
public:
    explicit SystemTrayIcon(QObject* parent = nullptr);

    void SetIcon(const QIcon& icon) override;
    void SetToolTip(const QString& text) override;
    void SetMenu(QMenu* menu) override;
    QMenu* Menu() const override;
    void Show() override;
    void Hide() override;
    bool HostAvailable() const override;

private:
    QSystemTrayIcon* icon_;
    QPointer<QMenu> menu_;
};
