#pragma once

#include <QObject>

#include <string>

class QAbstractButton;
class QComboBox;
class QWidget;
class Program;

// The sound choice of an editor (cmbSound with btnPlay and btnStop) on the
// main window's one player and its sound-open dialog, whose file "Browse..."
// stands for in every window.
class SoundChoiceControls : public QObject {
    Q_OBJECT
public:
    SoundChoiceControls(Program& program, QComboBox* choice, QAbstractButton* play, QAbstractButton* stop);

    // The choice that shows a stored sound: "Browse..." for a file of the
    // user's, which then becomes the dialog's file so saving keeps it.
    void ShowPath(const std::string& path);
    // What an item stores for the present choice.
    std::string StoredPath() const;

    void cmbSoundChange(int index);
    void btnPlayClick();
    void btnStopClick();

private:
    std::string ProgramFolder() const;

    Program* program_;
    QComboBox* choice_;
};

// The nine entries of a sound choice, in the built-in English texts.
QComboBox* MakeSoundChoice(QWidget* parent);
