// Every window, in every shipped language, shows each of its texts whole and
// fits a small work area. Run once as it is and once with QT_SCALE_FACTOR=2.

#include "app/ui/main_window.h"
#include "platform/fake_clock.h"
#include "scheduler/alert_texts.h"
#include "scheduler/ui/birthday_alert.h"
#include "scheduler/ui/everyday_alert.h"
#include "scheduler/ui/passed_reminders.h"
#include "scheduler/ui/remind_alert.h"
#include "ui/information_box.h"
#include "ui/text_fit.h"
#include "text_overflow.h"

#include <QDir>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// The smallest work area the program is made for, in logical pixels.
constexpr QSize SmallWorkArea(1280, 800);

QStringList ShippedLanguages()
{
    QDir folder(qEnvironmentVariable("CW_PROGRAM_DIR") + QStringLiteral("/language"));
    QStringList names;
    for (const QString& file : folder.entryList({QStringLiteral("*.cw")}, QDir::Files, QDir::Name))
        names << QFileInfo(file).completeBaseName();
    return names;
}

QString ShotFolder()
{
    const QString folder = qEnvironmentVariable("CW_ARTIFACTS_DIR", QDir::tempPath()) + QStringLiteral("/text-fits");
    QDir().mkpath(folder);
    return folder;
}

} // namespace

class TextFitsTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void everyWindowShowsItsTexts_data();
    void everyWindowShowsItsTexts();
    void aColumnStaysLinedUpWhenOneRowGrows();

private:
    // Shows the window as the program does, then lists what does not fit.
    QStringList ShowAndCheck(QWidget* window, const QString& language);
    std::unique_ptr<QTemporaryDir> home_;
};

void TextFitsTest::init()
{
    home_ = std::make_unique<QTemporaryDir>();
    QVERIFY(home_->isValid());
    QDir().mkpath(home_->path() + QStringLiteral("/.local/share"));
    qputenv("HOME", QFile::encodeName(home_->path()));
    qunsetenv("XDG_DATA_HOME");
    // Lists long enough to scroll, a holiday among the birthdays.
    const QString data = home_->path() + QStringLiteral("/.local/share/Chimewell/dat/");
    QDir().mkpath(data);
    QByteArray reminds;
    for (int day = 1; day <= 20; ++day)
        reminds += QStringLiteral("2026\t4\t%1\t23\t59\t\tDentist and then the long way home\t\r\n").arg(day).toUtf8();
    const std::pair<const char*, QByteArray> files[] = {
        {"Remind.cw", reminds},
        {"Everyday.cw", "1\t1\t1\t1\t1\t1\t1\t7\t15\t\tGym\r\n"},
        {"Birthday.cw", "1990\t3\t20\t\tAda\r\n9999\t12\t25\t\tChristmas\r\n"},
    };
    for (const auto& [name, bytes] : files) {
        QFile file(data + QLatin1String(name));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
}

QStringList TextFitsTest::ShowAndCheck(QWidget* window, const QString& language)
{
    window->show();
    QCoreApplication::processEvents();
    QStringList problems = text_overflow::Overflows(window);
    const QSize size = window->frameGeometry().size().expandedTo(window->size());
    if (size.width() > SmallWorkArea.width() || size.height() > SmallWorkArea.height())
        problems << QStringLiteral("%1: %2x%3 is larger than the work area")
                        .arg(window->objectName())
                        .arg(size.width())
                        .arg(size.height());
    const int scale = qRound(qApp->devicePixelRatio());
    window->grab().save(QStringLiteral("%1/%2-%3x-%4.png").arg(ShotFolder(), language).arg(scale).arg(window->objectName()));
    window->hide();
    return problems;
}

void TextFitsTest::everyWindowShowsItsTexts_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<bool>("switched");
    const QStringList languages = ShippedLanguages();
    QVERIFY(languages.size() >= 5);
    for (const QString& language : languages)
        QTest::newRow(qPrintable(language)) << language << false;
    // Windows made in English and shown again after a change of language.
    QTest::newRow("English then Russian") << QStringLiteral("Russian") << true;
}

void TextFitsTest::everyWindowShowsItsTexts()
{
    QFETCH(QString, language);
    QFETCH(bool, switched);
    FakeClock clock(2026, 3, 14, 9, 4, 55);
    MainWindow form(qEnvironmentVariable("CW_PROGRAM_DIR") + QLatin1Char('/'), clock);
    QVERIFY(!form.CreationFailed());
    form.Settings.UseAnimation = false;
    form.Settings.LanguageName = switched ? "English" : language.toStdString();
    QVERIFY(form.ApplyLanguage());

    QStringList problems;
    std::vector<QWidget*> windows;
    for (int id = int(WindowId::None) + 1; id < WindowIdCount; ++id) {
        if (!form.Windows().Defined(WindowId(id)))
            continue;
        QWidget* window = form.Windows().Get(WindowId(id));
        QVERIFY(window);
        windows.push_back(window);
    }
    // The passed reminders of yesterday evening, date and time in full.
    Gone passed;
    passed.Year = 2026;
    passed.Month = 3;
    passed.Day = 13;
    passed.Hour = 18;
    passed.Minute = 45;
    passed.Title = "Dentist";
    const std::vector<Gone> gone(3, passed);
    form.Windows().Get<PassedReminders>(WindowId::PassedReminders)->PassedItems = &gone;
    // A long question: a report of many held hot keys.
    auto* box = form.Windows().Get<InformationBox>(WindowId::InformationBox);
    box->InfoText = QString::fromStdString(form.Language.Entry(128)) + QStringLiteral("\n\nCtrl+Alt+F1, Ctrl+Alt+F2, "
                    "Ctrl+Alt+F3, Ctrl+Alt+F4, Ctrl+Alt+F5, Ctrl+Alt+F6, Ctrl+Alt+F7, Ctrl+Alt+F8, Ctrl+Shift+Alt+F12");
    box->InfoWithCancel = true;
    if (switched) {
        // The Settings window stays open: it changes the language live.
        QWidget* settings = form.Windows().Get(WindowId::Settings);
        for (QWidget* window : windows) {
            window->show();
            QCoreApplication::processEvents();
            if (window != settings)
                window->hide();
        }
        form.Settings.LanguageName = language.toStdString();
        QVERIFY(form.ApplyLanguage());
    }
    for (QWidget* window : windows)
        problems << ShowAndCheck(window, language);

    // The alerts with long texts: an item's title and details, and a name.
    Remind remind{2026, 3, 14, 9, 5, "", "Call the insurance office about the renewal of the household policy",
                  "Ask for the written offer, compare it with last year's terms and the deductible, then decide "
                  "before the end of the month.\nBring the contract number."};
    Everyday daily{1, 1, 1, 1, 1, 1, 1, 7, 30, "", "Stretch, drink a glass of water and look out of the window for a while"};
    Birthday person{1990, 3, 14, "", "Maximilian Alexander von Hohenberg-Stauffenberg"};
    Birthday holiday{Birthday::HolidayYear, 3, 14, "", "International Day of Mathematics and Pi"};
    std::vector<AlertWindow*> alerts{
        new RemindAlert(&form, RemindAlertTexts({remind, true}, form.Language)),
        new EverydayAlert(&form, EverydayAlertTexts({daily}, form.Language)),
        new BirthdayAlert(&form, BirthdayAlertTexts({person, false, 2026}, form.Language)),
        new BirthdayAlert(&form, BirthdayAlertTexts({holiday, true, 2026}, form.Language)),
    };
    int n = 0;
    for (AlertWindow* alert : alerts) {
        alert->SetOkText(QString::fromStdString(form.Language.Entry(0)));
        alert->setObjectName(alert->objectName() + QString::number(++n));
        problems << ShowAndCheck(alert, language);
        alert->setAttribute(Qt::WA_DeleteOnClose, false);
        delete alert;
    }
    // One line each: a long list would be cut in the failure message.
    for (const QString& problem : problems)
        qWarning("%s", qPrintable(problem));
    QVERIFY2(problems.isEmpty(), qPrintable(QStringLiteral("%1 texts do not fit").arg(problems.size())));
}

void TextFitsTest::aColumnStaysLinedUpWhenOneRowGrows()
{
    // Two rows of caption and box, the boxes in one column, a button right
    // of the first box; only the second caption is too long for its place.
    QWidget window;
    window.resize(320, 70);
    auto* shortCaption = new QLabel(QStringLiteral("Title"), &window);
    shortCaption->setGeometry(8, 8, 60, 20);
    auto* firstBox = new QLineEdit(&window);
    firstBox->setGeometry(72, 8, 200, 20);
    auto* button = new QPushButton(QStringLiteral("x"), &window);
    button->setGeometry(280, 8, 30, 20);
    auto* longCaption = new QLabel(QStringLiteral("A caption far longer than its place"), &window);
    longCaption->setGeometry(8, 36, 60, 20);
    auto* secondBox = new QLineEdit(&window);
    secondBox->setGeometry(72, 36, 200, 20);

    FitTexts(&window);
    QVERIFY(secondBox->x() > longCaption->geometry().right());
    QCOMPARE(firstBox->x(), secondBox->x());
    QCOMPARE(button->x() - firstBox->x(), 280 - 72); // the row moved along
    QCOMPARE(shortCaption->x(), 8);
    QVERIFY(window.width() > button->geometry().right());
}

QTEST_MAIN(TextFitsTest)
#include "tst_text_fits.moc"
