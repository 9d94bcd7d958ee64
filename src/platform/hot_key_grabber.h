#pragma once

#include "settings/hotkey_table.h"

#include <QObject>

// System-wide key combinations: pressed anywhere on the desktop, they reach
// this program whatever window has the focus.
class HotKeyGrabber : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    enum class Result {
        Registered,
        Taken,       // another program holds the combination
        Unavailable, // the display offers no key grabs (Wayland, no display)
    };

    virtual bool Available() const = 0;
    virtual Result Register(const HotKey& key) = 0;
    // Harmless for a combination that is not registered.
    virtual void Unregister(int id) = 0;

signals:
    // A registered combination was pressed: its table identifier.
    void activated(int id);
};
