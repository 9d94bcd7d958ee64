#pragma once

#include "app/ui/main_window.h"
#include "platform/fake_audio_output.h"
#include "platform/fake_clock.h"
#include "ui/information_box.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>

#include <functional>
#include <memory>

// The main window with its item windows (RemindEditor .. BirthdayList) and the
// Information box, over a data folder in a temporary HOME, with a clock the
// test moves and a sound output that only records. The main window is never
// shown: its check timer does not run, and a test ticks it by hand.
class ItemWindows {
    // First, so the folder outlives the main window, which writes at its end.
    QTemporaryDir home_;
    QString data_;

public:
    // Item files are written before Start(), which loads them.
    ItemWindows()
    {
        qputenv("HOME", QFile::encodeName(home_.path()));
        qunsetenv("XDG_DATA_HOME");
        data_ = home_.path() + QStringLiteral("/.local/share/Chimewell/");
        QDir().mkpath(data_ + QStringLiteral("dat"));
    }

    void Write(const QString& relativePath, const QByteArray& bytes)
    {
        QFile file(data_ + relativePath);
        if (file.open(QIODevice::WriteOnly))
            file.write(bytes);
    }

    QByteArray Read(const QString& relativePath) const
    {
        QFile file(data_ + relativePath);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    void Start()
    {
        mainWindow = std::make_unique<MainWindow>(ProgramFolder(), clock);
        auto audio = std::make_unique<FakeAudioOutput>();
        Audio = audio.get();
        mainWindow->Audio = std::move(audio);
    }

    static QString ProgramFolder() { return qEnvironmentVariable("CW_PROGRAM_DIR") + QLatin1Char('/'); }
    // A path under the program folder, as the items store it.
    static QByteArray Shipped(const char* relative) { return QFile::encodeName(ProgramFolder()) + relative; }

    FakeClock clock{2026, 3, 14, 9, 4, 55};
    std::unique_ptr<MainWindow> mainWindow;

    // One of the program's windows, made now if it was not yet.
    template <class Window>
    Window* Get(WindowId id)
    {
        return mainWindow->Windows().Get<Window>(id);
    }
    FakeAudioOutput* Audio = nullptr;
};

// Answers the Information box whenever it shows during a test step: records
// its text and presses Ok, or Cancel where Answers says so.
class InformationAnswers : public QObject {
public:
    explicit InformationAnswers(InformationBox* box)
        : box_(box)
    {
        connect(&timer_, &QTimer::timeout, this, &InformationAnswers::Poll);
        timer_.start(0);
    }

    QStringList Shown;
    QList<bool> Answers; // true: Ok, false: Cancel; Ok once they run out
    // Runs once, while the box shows, before it is answered.
    std::function<void()> WhileShowing;

private:
    void Poll()
    {
        if (!box_->isVisible())
            return;
        Shown << box_->lblInfo->text();
        if (WhileShowing)
            std::exchange(WhileShowing, nullptr)();
        const bool ok = Answers.isEmpty() || Answers.takeFirst();
        (ok ? box_->btnOk : box_->btnCancel)->click();
    }

    InformationBox* box_;
    QTimer timer_;
};

// Runs action once window shows: for windows that open modally.
inline void WhenShown(QWidget* window, std::function<void()> action)
{
    auto* timer = new QTimer(window);
    QObject::connect(timer, &QTimer::timeout, window, [timer, window, action = std::move(action)] {
        if (!window->isVisible())
            return;
        timer->stop();
        timer->deleteLater();
        action();
    });
    timer->start(0);
}
