#pragma once

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QString>

// The sound files the tests play, and a way to wait for what playing does.

inline QString TestMedia(const char* name)
{
    return QStringLiteral(CW_TEST_DATA "/") + QLatin1String(name);
}

// Spins the event loop until done() or the time is up; decoding and the
// player's end both arrive there.
template <class Done>
bool RunUntil(Done done, int ms = 20000)
{
    QElapsedTimer timer;
    timer.start();
    while (!done() && timer.elapsed() < ms)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    return done();
}
