/*
 * Checks how a language table reaches widgets. LanguageTargets::ApplyTo writes entries into one
 * window's controls, finding them by object name. A LanguageTargets object keeps the windows given
 * to Register and writes them all on Apply. Numbered() is a table whose entry N reads "e" followed
 * by N, so every expected text names the entry number a binding chose. The last case reads the
 * German file from the folder named by CW_PROGRAM_DIR, so that variable must be set.
 */
#include "app/ui/quit_question.h"
#include "settings/language_captions.h"
#include "settings/language_file.h"
#include "ui/information_box.h"
#include "ui/language_binding.h"

#include <QAction>
#include <QComboBox>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QtTest>

#include "numbered_language.h"

namespace {
} // namespace

class LanguageBindingTest : public QObject {
    Q_OBJECT
private slots:
    void everyKindOfControlTakesItsEntry();
    void dropDownKeepsItsChoice_data();
    void dropDownKeepsItsChoice();
    void registeredWindowsAreWrittenTogether();
    void shippedGermanReachesTheWindows();
};

void LanguageBindingTest::everyKindOfControlTakesItsEntry()
{
    QWidget window;
    auto* label = new QLabel(&window);
    label->setObjectName(QStringLiteral("lblName"));
    auto* button = new QPushButton(&window);
    button->setObjectName(QStringLiteral("btnOk"));
    auto* group = new QGroupBox(&window);
    group->setObjectName(QStringLiteral("grBoxDate"));
    auto* menu = new QMenu(&window);
    // The action starts with no text and sits in a menu owned by the window, so the binding
    // reaches it through the window's children like the other controls.
    auto* action = menu->addAction(QString());
    action->setObjectName(QStringLiteral("btnExit"));

    // A null name binds the window's own title. Framed puts a space on each side of the entry,
    // giving " e7 ". noSuchControl matches no widget, and the checks below show it is passed over
    // without stopping the others.
    const std::vector<LanguageBinding> bindings = {
        {nullptr, LanguageBinding::Title, 101},
        {"lblName", LanguageBinding::Caption, 6},
        {"btnOk", LanguageBinding::Caption, 0},
        {"grBoxDate", LanguageBinding::Framed, 7},
        {"btnExit", LanguageBinding::Caption, 100},
        {"noSuchControl", LanguageBinding::Caption, 5},
    };
    LanguageTargets::ApplyTo(&window, bindings, Numbered());
    QCOMPARE(window.windowTitle(), QStringLiteral("e101"));
    QCOMPARE(label->text(), QStringLiteral("e6"));
    QCOMPARE(button->text(), QStringLiteral("e0"));
    QCOMPARE(group->title(), QStringLiteral(" e7 "));
    QCOMPARE(action->text(), QStringLiteral("e100"));
}

void LanguageBindingTest::dropDownKeepsItsChoice_data()
{
    QTest::addColumn<int>("before");
    QTest::addColumn<int>("after");
    QTest::newRow("Alert stays Alert") << 1 << 1;
    QTest::newRow("Browse stays Browse") << 8 << 8;
    // When no item is current before the texts are written, item 0 is current afterwards.
    QTest::newRow("nothing chosen gives the first") << -1 << 0;
}

void LanguageBindingTest::dropDownKeepsItsChoice()
{
    QFETCH(int, before);
    QFETCH(int, after);
    QWidget window;
    auto* combo = new QComboBox(&window);
    combo->setObjectName(QStringLiteral("cmbSound"));
    combo->addItems({"None", "Alert", "Applause", "Bell", "Bird", "Drum", "Horn", "Siren", "Browse..."});
    combo->setCurrentIndex(before);

    // With entry -1 the item texts come from SoundChoiceEntries, one per item: item 1 gets entry
    // 49 and item 8 gets entry 65.
    LanguageTargets::ApplyTo(&window, {{"cmbSound", LanguageBinding::Items, -1, SoundChoiceEntries}},
                             Numbered());
    // The count stays 9, so the items are renamed in place rather than added.
    QCOMPARE(combo->count(), 9);
    QCOMPARE(combo->itemText(1), QStringLiteral("e49"));
    QCOMPARE(combo->itemText(8), QStringLiteral("e65"));
    QCOMPARE(combo->currentIndex(), after);
}

void LanguageBindingTest::registeredWindowsAreWrittenTogether()
{
    InformationBox form8;
    QuitQuestion form9;
    LanguageTargets targets;
    targets.Register(&form8, InformationBox::LanguageBindings());
    targets.Register(&form9, QuitQuestion::LanguageBindings());
    // Register alone writes nothing; both windows change only here, from one call.
    targets.Apply(Numbered());
    QCOMPARE(form8.windowTitle(), QStringLiteral("e128"));
    QCOMPARE(form8.btnCancel->text(), QStringLiteral("e1"));
    QCOMPARE(form9.windowTitle(), QStringLiteral("e129"));
    QCOMPARE(form9.lblDontShow->text(), QStringLiteral("e132"));
}

void LanguageBindingTest::shippedGermanReachesTheWindows()
{
    const QString program = qEnvironmentVariable("CW_PROGRAM_DIR") + QLatin1Char('/');
    const LanguageLoadResult german = LoadLanguageFile(program.toStdString(), "German");
    QVERIFY(german.Found);
    QuitQuestion form9;
    LanguageTargets::ApplyTo(&form9, QuitQuestion::LanguageBindings(), german.Table);
    QCOMPARE(form9.btnCancel->text(), QStringLiteral("Abbrechen"));
    // The title is compared with entry 129 of the loaded table, so only the Cancel text depends on
    // the German wording.
    QCOMPARE(form9.windowTitle(), QString::fromStdString(german.Table.Entry(129)));
}

QTEST_MAIN(LanguageBindingTest)
#include "tst_language_binding.moc"
