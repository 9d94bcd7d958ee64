#pragma once

#include <QObject>

class QIcon;
class QMenu;
class QString;

// The program's icon in the desktop's notification area.
class TrayIcon : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    virtual void SetIcon(const QIcon& icon) = 0;
    virtual void SetToolTip(const QString& text) = 0;
    // The menu a right-click opens; nullptr: a right-click opens nothing.
    virtual void SetMenu(QMenu* menu) = 0;
    virtual QMenu* Menu() const = 0;
    virtual void Show() = 0;
    virtual void Hide() = 0;
    // Whether the desktop shows a notification area the icon can appear in.
    virtual bool HostAvailable() const { return true; }

signals:
    // A double-click is reported as a click first, then as a double-click.
    void clicked();
    void doubleClicked();
};
