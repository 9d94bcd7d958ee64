#pragma once

#include <QObject>

class QSocketNotifier;

// Tells the program that the desktop session ends: the session manager's
// commit request, or SIGTERM, SIGHUP or SIGINT. Signals are carried into the
// event loop through a self-pipe, so the handler itself does nothing unsafe.
class SessionEndWatcher : public QObject {
    Q_OBJECT
public:
    explicit SessionEndWatcher(QObject* parent = nullptr);
    ~SessionEndWatcher() override;

signals:
    void sessionEnding();

private:
    void readSignal();

    QSocketNotifier* notifier_ = nullptr;
};
