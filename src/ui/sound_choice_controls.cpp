/*
 * Connects a sound drop-down and its Play and Stop buttons to the shared player on Program, which
 * also holds the browsed file and whether one is chosen. The sound_choice functions map between
 * list indexes and stored paths. ShowPath and StoredPath turn a path into a selection and back,
 * and the slots handle the user's changes.
 */
#include "ui/sound_choice_controls.h"

#include "scheduler/sound_choice.h"
#include "settings/language_captions.h"
#include "ui/program.h"

#include <QAbstractButton>
#include <QComboBox>

// Parented to the drop-down, so it is deleted with it.
SoundChoiceControls::SoundChoiceControls(Program& program, QComboBox* choice, QAbstractButton* play,
                                         QAbstractButton* stop)
    : QObject(choice)
    , program_(&program)
    , choice_(choice)
{
    // activated: every choice the user makes, "Browse..." again included.
    connect(choice, &QComboBox::activated, this, &SoundChoiceControls::cmbSoundChange);
    connect(play, &QAbstractButton::clicked, this, &SoundChoiceControls::btnPlayClick);
    connect(stop, &QAbstractButton::clicked, this, &SoundChoiceControls::btnStopClick);
}

std::string SoundChoiceControls::ProgramFolder() const
{
    return program_->ProgramFolder.toStdString();
}

void SoundChoiceControls::ShowPath(const std::string& path)
{
    const SoundChoiceOfPath shown = SoundChoiceForPath(path, ProgramFolder());
    choice_->setCurrentIndex(shown.Index);
    // Only a user's own file carries a dialog file name; it replaces the shared one that Browse
    // stands for in every window.
    if (shown.DialogFileName) {
        program_->CustomSoundChosen = true;
        program_->OpenSoundDialogFileName = QString::fromStdString(*shown.DialogFileName);
    }
}

std::string SoundChoiceControls::StoredPath() const
{
    return SoundPathForChoice(choice_->currentIndex(), ProgramFolder(),
                              program_->OpenSoundDialogFileName.toStdString());
}

void SoundChoiceControls::cmbSoundChange(int index)
{
    // The open dialog runs only when Browse is chosen; picked is true only if the dialog returned
    // a file.
    const bool picked = index == SoundChoiceBrowse && !program_->RunOpenSoundDialog(choice_->window()).isEmpty();
    const SoundChoiceState state = SoundChoiceAfterChange(index, program_->CustomSoundChosen, picked);
    // Uses the index from SoundChoiceAfterChange, which may differ from the one the user
    // activated.
    choice_->setCurrentIndex(state.Index);
    program_->CustomSoundChosen = state.CustomSoundChosen;
}

void SoundChoiceControls::btnPlayClick()
{
    // When SoundToPreview yields nothing, Play does nothing.
    if (const std::optional<std::string> path =
            SoundToPreview(choice_->currentIndex(), ProgramFolder(), program_->OpenSoundDialogFileName.toStdString()))
        program_->PlaySoundFile(*path);
}

void SoundChoiceControls::btnStopClick()
{
    program_->StopSound();
}

QComboBox* MakeSoundChoice(QWidget* parent)
{
    auto* choice = new QComboBox(parent);
    choice->setObjectName(QStringLiteral("cmbSound"));
    for (const std::string& text : ListItemTexts(LanguageTable::BuiltInEnglish(), SoundChoiceEntries))
        choice->addItem(QString::fromStdString(text));
    choice->setMaxVisibleItems(SoundChoiceCount);
    return choice;
}
