#pragma once

#include <QString>

// The folder of the data that ships with the program (sound/, voice/, pic/,
// art/, language/, history/, help/), with a trailing '/', also before the
// application object exists: the running binary's folder when the data lies
// beside it (the build folder, a portable copy), else ../share/chimewell/
// from there when that holds it (an installed copy).
QString ProgramFolder();

// The choice ProgramFolder makes for the binary's folder; the binary's
// folder when neither place holds the data.
QString ChooseProgramFolder(const QString& binaryFolder);

// Where the per-user data folder goes, without creating anything:
// with HOME set and not empty, $XDG_DATA_HOME when set and existing, else
// $HOME/.local/share; then "Chimewell/". When that folder does not exist but
// $HOME/Chimewell does (where earlier versions put it), $HOME/Chimewell.
// With HOME unset or empty, the program folder (portable use).
struct DataFolderChoice {
    QString Path;          // with a trailing '/'
    bool InProgramFolder = false;
};
DataFolderChoice ChooseDataFolder(const QString& home, const QString& xdgDataHome,
                                  const QString& programFolder);

// ChooseDataFolder for this process's environment; creates the folder, and
// $HOME/.local and $HOME/.local/share when it lies there, never the home
// folder itself. On failure returns an empty Path and sets *error.
QString FindDataFolder(const QString& programFolder, QString* error);
