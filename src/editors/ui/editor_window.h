#pragma once

#include "editors/editor_captions.h"
#include "editors/editor_problem.h"

#include <QDialog>

class DialogFrame;
class QPushButton;
class QTimer;
class Program;

// What the three editors share: the corner frame and the gradient background,
// the Add and Cancel buttons, the report of refused input and one place where
// every way of closing ends.
class EditorWindow : public QDialog {
    Q_OBJECT
public:
    QPushButton* btnAdd = nullptr;    // the default button: adds or saves
    QPushButton* btnCancel = nullptr; // closes without storing (Esc and the close box too)
    QTimer* tmrShow = nullptr;
    QTimer* tmrClose = nullptr;

protected:
    EditorWindow(Program& program, const char* name, const QString& caption, QSize clientSize);

    // Runs once the window really closes, however it was closed.
    virtual void FormClose() = 0;
    virtual void btnAddClick() = 0;

    // Tab reaches Add and Cancel after the window's own controls, last.
    void ButtonsLastInTabOrder(QWidget* lastControl);
    void SetCaptions(const EditorCaptions& captions);
    // Brings the program's windows forward with this one in front: a list
    // window that opened the editor is raised as well, and must not cover it.
    void BringToFront();
    // Each problem in the Information box, one after another; then the focus
    // goes to the control of the last one that names a control.
    void ReportProblems(const EditorProblems& problems);

    void done(int result) override;
    void showEvent(QShowEvent* event) override;

    Program* program_;
    DialogFrame* frame_ = nullptr;

private:
    // Set by the first accepted save; the window then slides out and takes
    // no second one (Enter pressed again) until it is shown again.
    bool saved_ = false;
};
