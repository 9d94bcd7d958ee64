/*
 * Lays out the Settings window: a bold strip of three clickable group labels, three group boxes of
 * the same size at the same top, and Defaults, Apply, Ok and Cancel along the bottom. The
 * constructor builds the strip, calls the three Build functions, then stores the group boxes in
 * groups_ in label order, so a label index, SettingsGroup and a group index all agree. Every
 * control gets an objectName, and the static LanguageBindings and ColorBindings tables refer to
 * controls only by those names. A name changed here must therefore change in those tables and in
 * the handlers' lookups too.
 */
#include "settings/ui/settings_window.h"

#include "app/desktop_messages.h"

#include "settings/language_captions.h"
#include "settings/ui/color_box.h"
#include "ui/controls.h"
#include "ui/dialog_frame.h"
#include "ui/glyph_button.h"
#include "ui/gradient_background.h"
#include "ui/label_click.h"
#include "ui/program.h"
#include "ui/sound_choice_controls.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFontDatabase>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

namespace {

// setFixedSize pins the window to this size, so every geometry below is an absolute pixel position
// within it.
constexpr QSize ClientSize(492, 357);
constexpr int GroupWidth = 445;
constexpr int GroupHeight = 265;
// All three group boxes sit at this y. The group switch only moves them sideways, and the handlers
// file has its own GroupTop of 48, which must stay equal to this one.
constexpr int GroupTop = 48;


// The three arrays are indexed by scheme button, so entry i of each gives one radio button's name,
// its caption label's name and its English text. SchemeButtonClick turns button i into scheme i +
// 1, so this order must follow the scheme numbers.
constexpr std::array<const char*, SchemeButtonCount> SchemeButtonNames = {
    "rbtnSilver", "rbtnAqua", "rbtnBlack", "rbtnNavy", "rbtnBlue", "rbtnChanged"};
constexpr std::array<const char*, SchemeButtonCount> SchemeLabelNames = {
    "lblSilver", "lblAqua", "lblBlack", "lblNavy", "lblBlue", "lblChanged"};
constexpr std::array<const char*, SchemeButtonCount> SchemeTexts = {"Silver", "Aqua", "Black",
                                                                    "Navy",   "Blue", "Changed"};

// std::string values are read as UTF-8, which is the encoding the decoded language texts use.
QString Text(const std::string& s)
{
    return QString::fromStdString(s);
}

QComboBox* MakeList(QWidget* parent, const char* name, QRect geometry)
{
    auto* box = new QComboBox(parent);
    box->setObjectName(QLatin1String(name));
    box->setGeometry(geometry);
    return box;
}

// Items 0..23 are the hours, padded to two digits, so an item index equals its hour. The activated
// handlers store the index directly as TalkFrom or TalkTo.
QComboBox* MakeHourList(QWidget* parent, const char* name, QRect geometry)
{
    QComboBox* box = MakeList(parent, name, geometry);
    for (int hour = 0; hour < 24; ++hour)
        box->addItem(QStringLiteral("%1").arg(hour, 2, 10, QLatin1Char('0')));
    // Nine rows are visible at once; the remaining hours scroll.
    box->setMaxVisibleItems(9);
    return box;
}

} // namespace

// The dialog is parented to the program's main widget and has only a close button in its title
// bar.
SettingsWindow::SettingsWindow(Program& program)
    : QDialog(program.MainWidget(), Qt::Dialog | Qt::WindowCloseButtonHint)
    , program_(&program)
{
    setObjectName(QStringLiteral("SettingsWindow"));
    setWindowTitle(QStringLiteral("Settings"));
    setFixedSize(ClientSize);
    new GradientBackground(this);

    grBoxGroups = MakeGroup(this, "grBoxGroups", QStringLiteral(" Groups "), QRect(36, 2, GroupWidth, 42));
    // The strip's frame title is bold. Each label below turns its own font back to plain, because
    // child widgets inherit the group box's font, and SelectSettingsGroup then makes only the
    // current group's label bold.
    QFont bold = grBoxGroups->font();
    bold.setBold(true);
    grBoxGroups->setFont(bold);
    const std::array<std::pair<const char*, QString>, SettingsGroupCount> labels = {
        std::pair{"lblGeneral", QStringLiteral("General")},
        std::pair{"lblCalendar", QStringLiteral("DeskTop Calendar")},
        std::pair{"lblSound", QStringLiteral("Sound / Language")}};
    // These lefts and widths put the three labels in cells with the separators between them:
    // General at 8..128, a bar at 130, Calendar at 138..298, a bar at 300, Sound at 308..436.
    const std::array<int, SettingsGroupCount> lefts = {8, 138, 308};
    const std::array<int, SettingsGroupCount> widths = {120, 160, 128};
    for (int i = 0; i < SettingsGroupCount; ++i) {
        QLabel* label = MakeLabel(grBoxGroups, labels[std::size_t(i)].first, labels[std::size_t(i)].second,
                                  QRect(lefts[std::size_t(i)], 18, widths[std::size_t(i)], 18));
        QFont plain = label->font();
        plain.setBold(false);
        label->setFont(plain);
        label->setAlignment(Qt::AlignCenter);
        // The window filters the label's events so that eventFilter can make it bold while the
        // pointer is over it.
        label->installEventFilter(this);
        // A click records the group first, because the group-switch timer reads SettingsGroup as
        // the target while SelectSettingsGroup only sets the label fonts and starts the switch.
        LabelClick::Connect(label, [this, i] {
            SettingsGroup = i;
            SelectSettingsGroup(i);
        });
        groupLabels_[std::size_t(i)] = label;
    }
    // The named fields point to the same labels as groupLabels_.
    lblGeneral = groupLabels_[0];
    lblCalendar = groupLabels_[1];
    lblSound = groupLabels_[2];
    MakeLabel(grBoxGroups, "lblSeparator01", QStringLiteral("|"), QRect(130, 18, 6, 18));
    MakeLabel(grBoxGroups, "lblSeparator02", QStringLiteral("|"), QRect(300, 18, 6, 18));

    // The Build functions must run before groups_ is filled and before SelectSettingsGroup, since
    // both use the group box pointers these functions set.
    BuildGeneralGroup();
    BuildCalendarGroup();
    BuildSoundLanguageGroup();
    groups_ = {grBoxGeneral, grBoxCalendar, grBoxSoundLanguage};

    // Buttons are 80 by 25 with an 8-pixel margin at the bottom: top = 357 - 25 - 8 = 324.
    const int top = ClientSize.height() - 25 - 8;
    btnDefault = new QPushButton(QStringLiteral("Defaults"), this);
    btnDefault->setObjectName(QStringLiteral("btnDefault"));
    btnDefault->setGeometry(36, top, 80, 25);
    btnApply = new QPushButton(QStringLiteral("Apply"), this);
    btnApply->setObjectName(QStringLiteral("btnApply"));
    // Counted from the right edge with an 11-pixel margin and 6-pixel gaps: Apply at 492 - 11 -
    // 240 - 12 = 229, Ok at 315, Cancel at 401.
    btnApply->setGeometry(ClientSize.width() - 11 - 3 * 80 - 2 * 6, top, 80, 25);
    // Apply starts disabled. Changed enables it, and a successful apply or a revert disables it
    // again, so its enabled state also records that changes are not yet applied.
    btnApply->setEnabled(false);
    btnOk = new QPushButton(QStringLiteral("Ok"), this);
    btnOk->setObjectName(QStringLiteral("btnOk"));
    btnOk->setGeometry(ClientSize.width() - 11 - 2 * 80 - 6, top, 80, 25);
    btnOk->setDefault(true);
    btnCancel = new QPushButton(QStringLiteral("Cancel"), this);
    btnCancel->setObjectName(QStringLiteral("btnCancel"));
    btnCancel->setGeometry(ClientSize.width() - 11 - 80, top, 80, 25);
    connect(btnDefault, &QPushButton::clicked, this, &SettingsWindow::btnDefaultClick);
    // The bool result is dropped here; Ok uses it to decide whether to close.
    connect(btnApply, &QPushButton::clicked, this, [this] { btnApplyClick(); });
    connect(btnOk, &QPushButton::clicked, this, &SettingsWindow::btnOkClick);
    // Cancel goes through reject and so through done, where unapplied changes are reverted.
    connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);

    // The frame creates the show and close timers; the window keeps the two pointers as public
    // fields.
    frame_ = new DialogFrame(this, DialogFrame::Corner);
    tmrShow = frame_->tmrShow;
    tmrClose = frame_->tmrClose;
    tmrShowGroups = new QTimer(this);
    tmrShowGroups->setObjectName(QStringLiteral("tmrShowGroups"));
    // Each 10 ms tick moves the groups one step through GroupSwitchTick.
    tmrShowGroups->setInterval(10);
    connect(tmrShowGroups, &QTimer::timeout, this, &SettingsWindow::tmrShowGroupsTimer);

    // The window opens on its General group; the desktop calendar group
    // waits where the animation setting of the moment wants it.
    grBoxCalendar->hide();
    // Both non-General groups start hidden. SelectSettingsGroup then runs the switch for
    // SettingsGroup, which is 0 on a new window.
    grBoxSoundLanguage->hide();
    grBoxCalendar->move(CalendarGroupLeftFor(program.Settings.UseAnimation), GroupTop);
    SelectSettingsGroup(SettingsGroup);
}

// Each check box gets a separate label 18 pixels to its right. Clicking that label clicks the box
// only while the box is enabled, so the talk options can't be changed while they are disabled.
// When FindSettingsCheckBox has a rule for the box's name, a click writes the rule's field and
// runs its effect through CheckBoxClicked; any other behaviour comes from what the caller
// connects.
QCheckBox* SettingsWindow::AddCheckBox(QWidget* group, const char* box, const char* label, const QString& text,
                                       int left, int top, int width)
{
    auto* check = new QCheckBox(group);
    check->setObjectName(QLatin1String(box));
    // The box itself is only 16 by 18; the caption label carries the text and the width.
    check->setGeometry(left, top, 16, 18);
    // Two lines, so that longer languages wrap instead of being cut.
    QLabel* caption = MakeLabel(group, label, text, QRect(left + 18, top + 1, width - 18, 32));
    caption->setWordWrap(true);
    caption->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    LabelClick::Connect(caption, [check] {
        if (check->isEnabled())
            check->click();
    });
    // The rule is captured by address, so the table behind FindSettingsCheckBox must live as long
    // as the window.
    if (const SettingsCheckBox* rule = FindSettingsCheckBox(box))
        connect(check, &QCheckBox::clicked, this, [this, rule](bool checked) { CheckBoxClicked(*rule, checked); });
    return check;
}

void SettingsWindow::BuildGeneralGroup()
{
    grBoxGeneral = MakeGroup(this, "grBoxGeneral", QStringLiteral(" General settings "),
                             QRect(36, GroupTop, GroupWidth, GroupHeight));
    QGroupBox* others = MakeGroup(grBoxGeneral, "grBoxOthers", QStringLiteral(" Main "), QRect(8, 18, 200, 238));
    // Starting with the session is not a setting of the record but an
    // autostart entry; it is written on Apply and Ok like the settings.
    chBoxStartAtLogin =
        AddCheckBox(others, "chBoxStartAtLogin", "lblStartAtLogin", QStringLiteral("Start when I log in"), 8, 20, 184);
    // This connection only marks a change. The autostart entry is compared and written in
    // btnApplyClick.
    connect(chBoxStartAtLogin, &QCheckBox::clicked, this, [this] { Changed(); });
    AddCheckBox(others, "chBoxHotKeys", "lblHotKeys", QStringLiteral("Use hot keys"), 8, 48, 184);
    chBoxAnimation = AddCheckBox(others, "chBoxAnimation", "lblAnimation", QStringLiteral("Use animation"), 8, 76, 184);
    // The animation box gets its own handler, which also moves the calendar group.
    connect(chBoxAnimation, &QCheckBox::clicked, this, &SettingsWindow::chBoxAnimationClick);
    AddCheckBox(others, "chBoxShowHistory", "lblShowHistory", QStringLiteral("Show world holidays at startup"), 8,
                104, 184);
    AddCheckBox(others, "chBoxDontAskAtClosing", "lblDontAskAtClosing", QStringLiteral("Don't ask when exiting"),
                8, 132, 184);
    QLabel* dblClick =
        MakeLabel(others, "lblDblClick", QStringLiteral("When icon double click"), QRect(8, 164, 184, 28));
    dblClick->setWordWrap(true);
    dblClick->setAlignment(Qt::AlignLeft | Qt::AlignBottom);
    cmbDblClick = MakeList(others, "cmbDblClick", QRect(8, 194, 184, 24));
    // The items start in built-in English. The cmbDblClick entry of LanguageBindings names the
    // same DblClickActionEntries for the translated texts.
    for (const std::string& text : ListItemTexts(LanguageTable::BuiltInEnglish(), DblClickActionEntries))
        cmbDblClick->addItem(Text(text));
    cmbDblClick->setMaxVisibleItems(DblClickActionCount);
    // activated fires only on a user choice, not on setCurrentIndex, so LoadSettingsControls does
    // not write the setting back.
    connect(cmbDblClick, &QComboBox::activated, this, &SettingsWindow::cmbDblClickChange);

    grBoxStyles = MakeGroup(grBoxGeneral, "grBoxStyles", QStringLiteral(" Styles "), QRect(214, 18, 223, 238));
    for (int i = 0; i < SchemeButtonCount; ++i) {
        // Two columns of three, with buttons 0..2 at left 8 and 3..5 at left 84, in rows 24 apart
        // from 22. For example button 4 lands at (84, 46), and its label is 113 wide against 56 in
        // the left column.
        const int left = 8 + (i / 3) * 76;
        const int top = 22 + (i % 3) * 24;
        auto* button = new QRadioButton(grBoxStyles);
        button->setObjectName(QLatin1String(SchemeButtonNames[std::size_t(i)]));
        button->setGeometry(left, top, 16, 18);
        QLabel* label = MakeLabel(grBoxStyles, SchemeLabelNames[std::size_t(i)],
                                  QLatin1String(SchemeTexts[std::size_t(i)]),
                                  QRect(left + 18, top, i < 3 ? 56 : 113, 18));
        // The label clicks its button only when the button is not already selected, so choosing
        // the current scheme again through the label does not run SchemeButtonClick.
        LabelClick::Connect(label, [button] {
            if (!button->isChecked())
                button->click();
        });
        connect(button, &QRadioButton::clicked, this, [this, i] { SchemeButtonClick(i); });
        schemeButtons[std::size_t(i)] = button;
    }
    const std::array<std::pair<const char*, const char*>, SchemeSlotCount> boxes = {
        std::pair{"clBoxBeginColor", "lblBeginColor"}, std::pair{"clBoxEndColor", "lblEndColor"},
        std::pair{"clBoxFontColor", "lblFontColor"}};
    const std::array<QString, SchemeSlotCount> texts = {QStringLiteral("Begin color"), QStringLiteral("End color"),
                                                        QStringLiteral("Font color")};
    for (int i = 0; i < SchemeSlotCount; ++i) {
        // For each slot a label and then a box, 44 pixels apart from 106: slot 0 at 106 and 124,
        // slot 1 at 150 and 168, slot 2 at 194 and 212.
        const int top = 106 + i * 44;
        MakeLabel(grBoxStyles, boxes[std::size_t(i)].second, texts[std::size_t(i)], QRect(8, top, 207, 18));
        QComboBox* box = MakeColorBox(grBoxStyles, boxes[std::size_t(i)].first);
        box->setGeometry(8, top + 18, 207, 24);
        // The loop index is cast to SchemeSlot, so the order of these boxes must match that
        // enumeration and SchemeFallbacks.
        connect(box, &QComboBox::activated, this,
                [this, i](int index) { SchemeColorBoxChange(SchemeSlot(i), index); });
        schemeColorBoxes[std::size_t(i)] = box;
    }
}

void SettingsWindow::BuildCalendarGroup()
{
    grBoxCalendar = MakeGroup(this, "grBoxCalendar", QStringLiteral(" Desktop calendar settings "),
                              QRect(36, GroupTop, GroupWidth, GroupHeight));
    QGroupBox* main = MakeGroup(grBoxCalendar, "grBoxMain", QStringLiteral(" Main "), QRect(8, 18, 212, 238));
    AddCheckBox(main, "chBoxShowCalendar", "lblShowCalendar", QStringLiteral("Show calendar on desktop"), 8, 22,
                196);
    AddCheckBox(main, "chBoxStayOnTop", "lblStayOnTop", QStringLiteral("Stay on top"), 8, 58, 196);
    AddCheckBox(main, "chBoxShowYear", "lblShowYear", QStringLiteral("Show year"), 8, 94, 196);
    AddCheckBox(main, "chBoxShowMonth", "lblShowMonth", QStringLiteral("Show month"), 8, 130, 196);
    AddCheckBox(main, "chBoxShowDaysOfWeek", "lblShowDaysOfWeek", QStringLiteral("Show days of week"), 8, 166, 196);

    QGroupBox* colors = MakeGroup(grBoxCalendar, "grBoxColors", QStringLiteral(" Colors "), QRect(226, 18, 211, 138));
    const std::array<std::pair<const char*, QString>, 4> labels = {
        std::pair{"lblMontYearColor", QStringLiteral("Month/Year")},
        std::pair{"lblDaysOfWeekColor", QStringLiteral("Days of week")},
        std::pair{"lblDaysOfMonthColor", QStringLiteral("Days of month")},
        std::pair{"lblTodayColor", QStringLiteral("Today")}};
    // The rule table gives each box's name and field. The labels are paired by index, so the table
    // must have at most four entries, in the order of the labels above.
    const std::span<const SettingsColorBox> rules = CalendarColorBoxes();
    for (std::size_t i = 0; i < rules.size(); ++i) {
        // Rows are 29 apart: tops 18, 47, 76 and 105, with each label 2 pixels higher than its
        // box.
        const int top = 18 + int(i) * 29;
        QLabel* label = MakeLabel(colors, labels[i].first, labels[i].second, QRect(8, top - 2, 92, 28));
        label->setWordWrap(true);
        QComboBox* box = MakeColorBox(colors, rules[i].Control);
        box->setGeometry(102, top, 101, 24);
        connect(box, &QComboBox::activated, this,
                [this, rule = &rules[i]](int index) { CalendarColorBoxChange(*rule, index); });
    }

    QGroupBox* font = MakeGroup(grBoxCalendar, "grBoxFont", QStringLiteral(" Font "), QRect(226, 158, 211, 98));
    MakeLabel(font, "lblName", QStringLiteral("Name"), QRect(8, 21, 62, 18));
    cmbCalendarFont = MakeList(font, "cmbCalendarFont", QRect(70, 18, 133, 24));
    cmbCalendarFont->addItems(QFontDatabase::families()); // sorted already
    connect(cmbCalendarFont, &QComboBox::activated, this, &SettingsWindow::cmbCalendarFontChange);
    MakeLabel(font, "lblSize", QStringLiteral("Size"), QRect(8, 47, 62, 18));
    cmbSize = MakeList(font, "cmbSize", QRect(70, 44, 60, 24));
    // Items follow CalendarFontSizes in order. FontSizeItem and FontSizeOfItem translate between a
    // size and its item index here.
    for (int size : CalendarFontSizes)
        cmbSize->addItem(QString::number(size));
    connect(cmbSize, &QComboBox::activated, this, &SettingsWindow::cmbSizeChange);
    AddCheckBox(font, "chBoxBold", "lblBold", QStringLiteral("Bold"), 8, 72, 90);
    AddCheckBox(font, "chBoxItalic", "lblItalic", QStringLiteral("Italic"), 104, 72, 99);
}

void SettingsWindow::BuildSoundLanguageGroup()
{
    grBoxSoundLanguage = MakeGroup(this, "grBoxSoundLanguage", QStringLiteral(" Sound / Language settings "),
                                   QRect(36, GroupTop, GroupWidth, GroupHeight));
    QGroupBox* sound = MakeGroup(grBoxSoundLanguage, "grBoxSound", QStringLiteral(" Sound "), QRect(8, 18, 429, 118));
    AddCheckBox(sound, "chBoxTalk", "lblTalk", QStringLiteral("Tell time every hour"), 8, 20, 236);
    AddCheckBox(sound, "chBoxTalkAtTime", "lblTalkAtTime", QStringLiteral("Tell time only"), 8, 54, 236);
    MakeLabel(sound, "lblTalkFrom", QStringLiteral("from"), QRect(26, 85, 36, 18));
    chBoxTalkFrom = MakeHourList(sound, "chBoxTalkFrom", QRect(62, 82, 52, 24));
    MakeLabel(sound, "lblTalkTo", QStringLiteral("to"), QRect(118, 85, 26, 18));
    chBoxTalkTo = MakeHourList(sound, "chBoxTalkTo", QRect(144, 82, 52, 24));
    MakeLabel(sound, "lblTalkOclock", QStringLiteral("o'clock"), QRect(200, 85, 50, 18));
    // The activated index is the hour itself, 0..23, because MakeHourList adds exactly those hours
    // in order.
    connect(chBoxTalkFrom, &QComboBox::activated, this, [this](int hour) {
        program_->Settings.TalkFrom = hour;
        Changed();
    });
    connect(chBoxTalkTo, &QComboBox::activated, this, [this](int hour) {
        program_->Settings.TalkTo = hour;
        Changed();
    });

    MakeLabel(sound, "lblPlaySoundBirthday", QStringLiteral("Sound when Birthday/Holiday"), QRect(256, 22, 165, 36))
        ->setWordWrap(true);
    cmbSoundBirthday = MakeSoundChoice(sound);
    cmbSoundBirthday->setObjectName(QStringLiteral("cmbSoundBirthday"));
    cmbSoundBirthday->setGeometry(256, 62, 113, 24);
    btnPlay = MakeGlyphButton(sound, "btnPlay", QStyle::SP_MediaPlay);
    btnPlay->setGeometry(373, 62, 24, 24);
    btnStop = MakeGlyphButton(sound, "btnStop", QStyle::SP_MediaStop);
    btnStop->setGeometry(399, 62, 24, 24);
    // The shared sound controls take over the combo box and the play and stop buttons; this window
    // only reads the stored path after a choice.
    sound_ = new SoundChoiceControls(*program_, cmbSoundBirthday, btnPlay, btnStop);
    // After the shared choice has run its dialog.
    connect(cmbSoundBirthday, &QComboBox::activated, this, &SettingsWindow::cmbSoundBirthdayChange);

    QGroupBox* language = MakeGroup(grBoxSoundLanguage, "grBoxLanguage", QStringLiteral(" Language "),
                                    QRect(8, 140, 429, 116));
    listBoxLanguage = new QListWidget(language);
    listBoxLanguage->setObjectName(QStringLiteral("listBoxLanguage"));
    listBoxLanguage->setGeometry(8, 20, 413, 88);
    // currentRowChanged also fires while LoadSettingsControls refills the list;
    // listBoxLanguageClick returns early while loading_ is set.
    connect(listBoxLanguage, &QListWidget::currentRowChanged, this, &SettingsWindow::listBoxLanguageClick);
}

// Maps controls by name to language table entries: Title for the window caption, which needs no
// name; Framed for group box titles; Caption for labels and buttons; Items, with entry -1 and a
// list of entries, for combo box items. Every name must match an objectName set in this file.
const std::vector<LanguageBinding>& SettingsWindow::LanguageBindings()
{
    // A function-local static is built on the first call and kept after that; C++ makes its
    // initialisation happen only once.
    static const std::vector<LanguageBinding> bindings = {
        {nullptr, LanguageBinding::Title, 99},
        {"grBoxGroups", LanguageBinding::Framed, 137},
        {"btnDefault", LanguageBinding::Caption, 4},
        {"btnApply", LanguageBinding::Caption, 5},
        {"btnOk", LanguageBinding::Caption, 0},
        {"btnCancel", LanguageBinding::Caption, 1},
        {"lblGeneral", LanguageBinding::Caption, 139},
        {"lblCalendar", LanguageBinding::Caption, 138},
        {"lblSound", LanguageBinding::Caption, 140},
        {"grBoxGeneral", LanguageBinding::Framed, 156},
        {"grBoxOthers", LanguageBinding::Framed, 142},
        {"grBoxStyles", LanguageBinding::Framed, 157},
        {"lblHotKeys", LanguageBinding::Caption, 158},
        {"lblAnimation", LanguageBinding::Caption, 159},
        {"lblStartAtLogin", LanguageBinding::Caption, StartAtLoginEntry},
        {"lblShowHistory", LanguageBinding::Caption, 160},
        {"lblDontAskAtClosing", LanguageBinding::Caption, 161},
        {"lblDblClick", LanguageBinding::Caption, 162},
        {"cmbDblClick", LanguageBinding::Items, -1, DblClickActionEntries},
        {"lblSilver", LanguageBinding::Caption, 163},
        {"lblAqua", LanguageBinding::Caption, 164},
        {"lblBlack", LanguageBinding::Caption, 165},
        {"lblNavy", LanguageBinding::Caption, 166},
        {"lblBlue", LanguageBinding::Caption, 167},
        {"lblChanged", LanguageBinding::Caption, 168},
        {"lblBeginColor", LanguageBinding::Caption, 169},
        {"lblEndColor", LanguageBinding::Caption, 170},
        {"lblFontColor", LanguageBinding::Caption, 171},
        {"grBoxCalendar", LanguageBinding::Framed, 141},
        {"grBoxMain", LanguageBinding::Framed, 142},
        {"grBoxColors", LanguageBinding::Framed, 143},
        {"grBoxFont", LanguageBinding::Framed, 144},
        {"lblShowCalendar", LanguageBinding::Caption, 145},
        {"lblStayOnTop", LanguageBinding::Caption, 146},
        {"lblShowYear", LanguageBinding::Caption, 147},
        {"lblShowMonth", LanguageBinding::Caption, 148},
        {"lblShowDaysOfWeek", LanguageBinding::Caption, 149},
        {"lblMontYearColor", LanguageBinding::Caption, 150},
        {"lblDaysOfWeekColor", LanguageBinding::Caption, 151},
        {"lblDaysOfMonthColor", LanguageBinding::Caption, 152},
        {"lblTodayColor", LanguageBinding::Caption, 8},
        {"lblName", LanguageBinding::Caption, 180},
        {"lblSize", LanguageBinding::Caption, 153},
        {"lblBold", LanguageBinding::Caption, 154},
        {"lblItalic", LanguageBinding::Caption, 155},
        {"grBoxSoundLanguage", LanguageBinding::Framed, 172},
        {"grBoxSound", LanguageBinding::Framed, 47},
        {"grBoxLanguage", LanguageBinding::Framed, 173},
        {"lblTalk", LanguageBinding::Caption, 174},
        {"lblTalkAtTime", LanguageBinding::Caption, 175},
        {"lblTalkFrom", LanguageBinding::Caption, 176},
        {"lblTalkTo", LanguageBinding::Caption, 177},
        {"lblTalkOclock", LanguageBinding::Caption, 178},
        {"lblPlaySoundBirthday", LanguageBinding::Caption, 179},
        {"cmbSoundBirthday", LanguageBinding::Items, -1, SoundChoiceEntries},
    };
    return bindings;
}

const std::vector<ColorBinding>& SettingsWindow::ColorBindings()
{
    // The lambda runs once and builds the list: the background entry first, then the window's
    // labels as LabelText, then the language list's colour roles.
    static const std::vector<ColorBinding> bindings = [] {
        std::vector<ColorBinding> b = {{"dxfBackGround", ColorBinding::Background}};
        for (const char* label :
             {"lblShowCalendar", "lblStayOnTop", "lblShowYear", "lblShowMonth", "lblShowDaysOfWeek",
              "lblMontYearColor", "lblDaysOfWeekColor", "lblDaysOfMonthColor", "lblTodayColor", "lblName",
              "lblSize", "lblBold", "lblItalic", "lblCalendar", "lblGeneral", "lblSound", "lblSeparator01",
              "lblSeparator02", "lblStartAtLogin", "lblHotKeys", "lblAnimation", "lblShowHistory", "lblDontAskAtClosing",
              "lblDblClick", "lblSilver", "lblAqua", "lblBlack", "lblNavy", "lblBlue", "lblChanged",
              "lblBeginColor", "lblEndColor", "lblFontColor", "lblTalk", "lblTalkAtTime", "lblTalkFrom",
              "lblTalkTo", "lblTalkOclock", "lblPlaySoundBirthday"})
            b.push_back({label, ColorBinding::LabelText});
        // listBoxLanguage appears twice, once for each of its two colour roles.
        b.push_back({"listBoxLanguage", ColorBinding::CellColor});
        b.push_back({"listBoxLanguage", ColorBinding::GridText});
        return b;
    }();
    return bindings;
}
