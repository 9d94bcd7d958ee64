#pragma once

#include "ui/color_binding.h"
#include "ui/language_binding.h"

#include <QDialog>
#include <QStringList>

#include <functional>
#include <string>
#include <vector>

class DialogFrame;
class Program;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QTableWidget;

// "Wallpaper Changer": the list of pictures the main window's timer sets in
// turn, the interval and the placement style.
class WallpaperWindow : public QDialog {
    Q_OBJECT
public:
    // list: the program's wallpaper list, which the window edits in place.
    WallpaperWindow(Program& program, std::vector<std::string>& list);

    static const std::vector<LanguageBinding>& LanguageBindings();
    static const std::vector<ColorBinding>& ColorBindings();

    // What the main window does for the window; set where it is defined.
    std::function<void()> SaveList;     // writes the list file
    std::function<void()> SaveSettings; // writes the settings files
    std::function<void()> TimingChanged; // the timer takes the stored interval
    // Makes the picture the wallpaper in the stored style; empty on success,
    // else why not.
    std::function<QString(const QString& path)> SetWallpaper;
    // The file dialog: the chosen files, none when cancelled.
    std::function<QStringList(QWidget* parent)> ChooseFiles;

    // The file dialog's filter, one entry per line.
    static QStringList FileFilters();

    void FillGrid();
    void ShowPreview();
    void btnAddClick();
    void btnDeleteClick();
    void btnClearClick();
    void btnSetWallpaperClick();
    void btnOkClick();

    QGroupBox* grBoxTime = nullptr;
    QCheckBox* chBoxChangeWallpaper = nullptr;
    QLabel* lblChange = nullptr;
    QLabel* lblWallpaper = nullptr;
    QLabel* lblHours = nullptr;
    QLabel* lblMinutes = nullptr;
    QLabel* lblSeconds = nullptr;
    QComboBox* cmbHours = nullptr;
    QComboBox* cmbMinutes = nullptr;
    QComboBox* cmbSeconds = nullptr;
    QGroupBox* grBoxStyle = nullptr;
    QComboBox* chBoxStyle = nullptr;
    QGroupBox* grBoxImage = nullptr;
    QLabel* img01 = nullptr;
    QGroupBox* grBoxWallpapers = nullptr;
    QTableWidget* StringGrid01 = nullptr;
    QLabel* lblNoItems = nullptr;
    QPushButton* btnAdd = nullptr;
    QPushButton* btnDelete = nullptr;
    QPushButton* btnClear = nullptr;
    QPushButton* btnSetWallpaper = nullptr;
    QPushButton* btnOk = nullptr;
    QPushButton* btnCancel = nullptr;

    // The style when the window was shown; Ok keeps the chosen one.
    int StyleOnShow = 0;
    bool WallpaperOkPressed = false;

protected:
    void showEvent(QShowEvent* event) override;
    void done(int result) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    int SelectedRow() const;
    void SelectRow(int row);

    Program& program_;
    std::vector<std::string>& list_;
    DialogFrame* frame_ = nullptr;
};
