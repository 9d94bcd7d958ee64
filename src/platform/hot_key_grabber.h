#pragma once

#include "settings/hotkey_table.h"

#include <QObject>
#include <QString>

#include <functional>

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
        Pending,     // the desktop binds it later: see bindingAnswered and triggerShown
    };

    virtual bool Available() const = 0;
    virtual Result Register(const HotKey& key) = 0;
    // Harmless for a combination that is not registered.
    virtual void Unregister(int id) = 0;

    // How a combination is described where a desktop lists the program's
    // shortcuts; set by the owner, read when the desktop is asked.
    std::function<QString(int id)> Describe;

signals:
    // A registered combination was pressed: its table identifier.
    void activated(int id);
    // Only where the desktop binds the keys (Pending): whether it bound the
    // set, or refused or failed it (then no key reaches the program).
    void bindingAnswered(bool bound);
    // The trigger the desktop shows for a combination now, as menu text;
    // empty when the user gave it none.
    void triggerShown(int id, const QString& trigger);
};
