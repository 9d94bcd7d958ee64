/*
 * Ties a sound combo box and its play and stop buttons to the main form. The combo's index,
 * together with the form's CustomSoundChosen and OpenSoundDialogFileName, stands for one stored
 * sound path. ShowPath turns a stored path into that state and StoredPath turns it back.
 * cmbSoundChange keeps the state consistent after each pick, including the browse entry that opens
 * a file dialog.
 */
#include "editors/ui/sound_choice_controls.h"

#include "app/ui/tform1.h"
#include "scheduler/sound_choice.h"
#include "settings/language_captions.h"

#include <QAbstractButton>
#include <QComboBox>

// Parented to the combo box, so this object is deleted with it; form1 must outlive both.
SoundChoiceControls::SoundChoiceControls(TForm1* form1, QComboBox* choice, QAbstractButton* play,
                                         QAbstractButton* stop)
    : QObject(choice)
    , form1_(form1)
    , choice_(choice)
{
    // activated: every choice the user makes, "Browse..." again included.
    connect(choice, &QComboBox::activated, this, &SoundChoiceControls::cmbSoundChange);
    connect(play, &QAbstractButton::clicked, this, &SoundChoiceControls::btnPlayClick);
    connect(stop, &QAbstractButton::clicked, this, &SoundChoiceControls::btnStopClick);
}

std::string SoundChoiceControls::ProgramFolder() const
{
    return form1_->ProgramFolder.toStdString();
}

void SoundChoiceControls::ShowPath(const std::string& path)
{
    const SoundChoiceOfPath shown = SoundChoiceForPath(path, ProgramFolder());
    choice_->setCurrentIndex(shown.Index);
    // A dialog file name in the mapping marks a custom sound: it is kept on the form so StoredPath
    // and the preview can rebuild the path later.
    if (shown.DialogFileName) {
        form1_->CustomSoundChosen = true;
        form1_->OpenSoundDialogFileName = QString::fromStdString(*shown.DialogFileName);
    }
}

std::string SoundChoiceControls::StoredPath() const
{
    return SoundPathForChoice(choice_->currentIndex(), ProgramFolder(),
                              form1_->OpenSoundDialogFileName.toStdString());
}

void SoundChoiceControls::cmbSoundChange(int index)
{
    // picked is true only when Browse was chosen and the dialog returned a non-empty name; a
    // cancelled dialog leaves it false for SoundChoiceAfterChange to settle.
    const bool picked = index == SoundChoiceBrowse && !form1_->RunOpenSoundDialog(choice_->window()).isEmpty();
    const SoundChoiceState state = SoundChoiceAfterChange(index, form1_->CustomSoundChosen, picked);
    // Set explicitly because the combo already shows the clicked entry, which may differ from the
    // index the state ends on.
    choice_->setCurrentIndex(state.Index);
    form1_->CustomSoundChosen = state.CustomSoundChosen;
}

void SoundChoiceControls::btnPlayClick()
{
    // SoundToPreview gives no path for an entry with nothing to play; the click then does nothing.
    if (const std::optional<std::string> path =
            SoundToPreview(choice_->currentIndex(), ProgramFolder(), form1_->OpenSoundDialogFileName.toStdString()))
        form1_->PlaySoundFile(*path);
}

void SoundChoiceControls::btnStopClick()
{
    form1_->StopSound();
}

QComboBox* MakeSoundChoice(QWidget* parent)
{
    auto* choice = new QComboBox(parent);
    choice->setObjectName(QStringLiteral("cmbSound"));
    for (const std::string& text : ListItemTexts(LanguageTable::BuiltInEnglish(), SoundChoiceEntries))
        choice->addItem(QString::fromStdString(text));
    // Every entry fits in the drop-down at once, with no scrolling.
    choice->setMaxVisibleItems(SoundChoiceCount);
    return choice;
}
