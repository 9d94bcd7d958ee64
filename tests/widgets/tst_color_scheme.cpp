/*
 * Checks that colour schemes reach windows. A GradientBackground must paint exactly the bands
 * GradientBands computes for its height. ApplyColorScheme recolours each window registered with
 * ColorWindows, both backgrounds and label text. AlertWindowColors reports the scheme last
 * applied, or the settings' colours before any, and windows built later through Windows() or
 * painted through ColorTargets::ApplyTo take that scheme. init points HOME at a fresh temporary
 * folder for each test.
 */
#include "app/ui/main_window.h"
#include "app/ui/quit_question.h"
#include "platform/fake_clock.h"
#include "settings/gradient.h"
#include "ui/color_binding.h"
#include "ui/gradient_background.h"
#include "ui/information_box.h"

#include <QDialog>
#include <QDir>
#include <QLabel>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// Expected colours as plain RGB values, compared against the QColor the backgrounds and palettes
// return.
const QColor Navy(0, 0, 128), Yellow(255, 255, 0), White(255, 255, 255), Black(0, 0, 0),
    Silver(192, 192, 192), Red(255, 0, 0);

// A LabelText binding is read back from the label's WindowText palette role; the label is looked
// up by object name, the same key the bindings use.
QColor TextColor(const QWidget* window, const char* label)
{
    return window->findChild<QLabel*>(QLatin1String(label))->palette().color(QPalette::WindowText);
}

GradientBackground* BackgroundOf(const QWidget* window)
{
    // Backgrounds are found by the object name "dxfBackGround", which is also the name every
    // Background binding below refers to.
    return window->findChild<GradientBackground*>(QStringLiteral("dxfBackGround"));
}

// A stand-in for the remind editor: a background and the label alerts copy.
QDialog* MakeRemindEditor(QWidget* parent)
{
    auto* editor = new QDialog(parent);
    new GradientBackground(editor);
    new QLabel(QStringLiteral("Hours"), editor);
    // The label is the editor's only QLabel, so findChild returns it; naming it lblHours lets
    // RemindEditorColors reach it by that name.
    editor->findChild<QLabel*>()->setObjectName(QStringLiteral("lblHours"));
    return editor;
}

// Bindings pair an object name with a role; a window gets colours only for children whose names
// match.
const std::vector<ColorBinding> RemindEditorColors = {
    {"dxfBackGround", ColorBinding::Background},
    {"lblHours", ColorBinding::LabelText},
};

} // namespace

class ColorSchemeTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void windowsPaintExactlyTheBands_data();
    void windowsPaintExactlyTheBands();
    void schemeReachesEveryRegisteredWindow();
    void alertsAndLaterWindowsTakeTheSchemeShown();

private:
    std::unique_ptr<QTemporaryDir> home_;
};

void ColorSchemeTest::init()
{
    home_ = std::make_unique<QTemporaryDir>();
    QVERIFY(home_->isValid());
    // With XDG_DATA_HOME unset, the data folder follows HOME, so no test reads or writes the
    // user's real settings.
    qputenv("HOME", QFile::encodeName(home_->path()));
    qunsetenv("XDG_DATA_HOME");
}

void ColorSchemeTest::windowsPaintExactlyTheBands_data()
{
    QTest::addColumn<int>("height");
    // Both rows check every painted row, whether the window has fewer rows than there are bands or
    // more.
    QTest::newRow("lower than the band count") << 114;
    QTest::newRow("higher") << 300;
}

void ColorSchemeTest::windowsPaintExactlyTheBands()
{
    QFETCH(int, height);
    QWidget window;
    window.resize(40, height);
    auto* background = new GradientBackground(&window);
    background->SetColors(Navy, Yellow);
    const QImage image = window.grab().toImage();
    QCOMPARE(image.height(), height);
    // Each band covers rows Top up to but not including Bottom; both edge columns of the
    // 40-pixel-wide window must carry the band's colour, so no row is left unpainted or blended.
    for (const GradientBand& band : GradientBands({0, 0, 128}, {255, 255, 0}, height)) {
        for (int y = band.Top; y < band.Bottom; ++y) {
            for (const int x : {0, 39})
                QCOMPARE(image.pixelColor(x, y), QColor(band.Color.Red, band.Color.Green, band.Color.Blue));
        }
    }
}

void ColorSchemeTest::schemeReachesEveryRegisteredWindow()
{
    FakeClock clock(2026, 3, 14, 9, 4, 55);
    MainWindow form(QStringLiteral("/nonexistent/program/"), clock);
    auto* form8 = new InformationBox(&form);
    auto* form9 = new QuitQuestion(&form);
    // Register pairs each window with its bindings, and ApplyColorScheme walks these pairs.
    form.ColorWindows.Register(form8, InformationBox::ColorBindings());
    form.ColorWindows.Register(form9, QuitQuestion::ColorBindings());

    // Built aqua to white.
    QCOMPARE(BackgroundOf(form8)->BeginColor(), QColor(0, 255, 255));

    // The asserts below show these indices mapping to navy, yellow and white, and index 9 to red.
    form.Settings.BeginColor = 4; // Navy
    form.Settings.EndColor = 11;
    form.Settings.FontColor = 15;
    form.ApplyColorScheme();
    for (const QWidget* window : {static_cast<QWidget*>(form8), static_cast<QWidget*>(form9)}) {
        QCOMPARE(BackgroundOf(window)->BeginColor(), Navy);
        QCOMPARE(BackgroundOf(window)->EndColor(), Yellow);
        QCOMPARE(TextColor(window, "lblInfo"), White);
    }
    // lblAsk and lblDontShow exist only on the quit question, so they are checked outside the
    // loop.
    QCOMPARE(TextColor(form9, "lblAsk"), White);
    QCOMPARE(TextColor(form9, "lblDontShow"), White);

    // "Changed": a new begin colour leaves the other two alone.
    form.Settings.BeginColor = 9;
    form.ApplyColorScheme();
    QCOMPARE(BackgroundOf(form8)->BeginColor(), Red);
    QCOMPARE(BackgroundOf(form8)->EndColor(), Yellow);
    QCOMPARE(TextColor(form8, "lblInfo"), White);

    // The painted box shows it too: its top row carries band 1 of red to yellow.
    form8->setAttribute(Qt::WA_DontShowOnScreen);
    const QImage image = form8->grab().toImage();
    // Index 1, not 0, is the band whose Top is 0, as the next check confirms; that band colours
    // the box's top row.
    const GradientBand top = GradientBands({255, 0, 0}, {255, 255, 0}, form8->height())[1];
    QCOMPARE(top.Top, 0);
    QCOMPARE(image.pixelColor(2, 0), QColor(top.Color.Red, top.Color.Green, top.Color.Blue));
}

void ColorSchemeTest::alertsAndLaterWindowsTakeTheSchemeShown()
{
    FakeClock clock(2026, 3, 14, 9, 4, 55);
    MainWindow form(QStringLiteral("/nonexistent/program/"), clock);
    // Indices 8, 15 and 0 give silver, white and black, as the comparison below shows.
    form.Settings.BeginColor = 8;
    form.Settings.EndColor = 15;
    form.Settings.FontColor = 0;
    // Before any scheme was applied: the colours of the settings.
    QCOMPARE(form.AlertWindowColors(), (SchemeColors{{192, 192, 192}, {255, 255, 255}, {0, 0, 0}}));

    // Define registers a factory, no second argument and the bindings; the editor is built only
    // when Get first asks for it.
    form.Windows().Define(
        WindowId::RemindEditor, [&form] { return MakeRemindEditor(&form); }, {}, RemindEditorColors);
    // Colours passed in directly override the settings, and AlertWindowColors must now report
    // these rather than the settings' silver to white.
    form.ApplyColorScheme(SchemeColors{{0, 0, 0}, {192, 192, 192}, {255, 255, 0}}); // Black
    const SchemeColors copied = form.AlertWindowColors();
    QCOMPARE(copied, (SchemeColors{{0, 0, 0}, {192, 192, 192}, {255, 255, 0}}));

    // A window made after the scheme changed shows it from its first showing.
    QWidget* editor = form.Windows().Get(WindowId::RemindEditor);
    // The editor is built only after the scheme changed, yet already shows black and yellow when
    // Get returns it.
    QCOMPARE(BackgroundOf(editor)->BeginColor(), Black);
    QCOMPARE(TextColor(editor, "lblHours"), Yellow);

    // An alert made now shows black to silver, like the editor.
    QDialog alert;
    new GradientBackground(&alert);
    auto* text = new QLabel(&alert);
    text->setObjectName(QStringLiteral("lblTitle"));
    // ApplyTo colours a window that was never registered, matching children by object name, as
    // alert windows are coloured.
    ColorTargets::ApplyTo(&alert, {{"dxfBackGround", ColorBinding::Background}, {"lblTitle", ColorBinding::LabelText}},
                          copied);
    QCOMPARE(BackgroundOf(&alert)->BeginColor(), Black);
    QCOMPARE(BackgroundOf(&alert)->EndColor(), Silver);
    QCOMPARE(TextColor(&alert, "lblTitle"), Yellow);
}

QTEST_MAIN(ColorSchemeTest)
#include "tst_color_scheme.moc"
