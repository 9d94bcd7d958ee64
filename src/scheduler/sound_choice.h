#pragma once

#include <optional>
#include <string>

// The sound choice offered by the editors and the Settings window: nine
// entries, "None", the seven sounds shipped in the program folder's "sound"
// folder, and "Browse...", which stands for the file last picked in the
// shared sound-open dialog. The index is what the program works with.
inline constexpr int SoundChoiceCount = 9;
inline constexpr int SoundChoiceNone = 0;
inline constexpr int SoundChoiceBrowse = 8;

// The file of a shipped sound, index 1..7 ("sound/Alert.wav" .. "sound/Siren.wav"
// under programFolder, which ends with '/'); empty for any other index.
std::string BuiltInSoundPath(const std::string& programFolder, int index);

// The path an item stores for a choice: empty for "None" (and for an index
// outside the list), the shipped file for 1..7, the dialog's file for "Browse...".
std::string SoundPathForChoice(int index, const std::string& programFolder,
                               const std::string& dialogFileName);

// The choice that shows a stored path. A file of the user's, or a shipped
// sound under another program folder (the program was moved), is "Browse...":
// the caller then sets CustomSoundChosen and makes DialogFileName the dialog's
// file name, so that saving stores the path again unchanged.
struct SoundChoiceOfPath {
    int Index = SoundChoiceNone;
    std::optional<std::string> DialogFileName; // set exactly when Index is "Browse..."

    bool operator==(const SoundChoiceOfPath&) const = default;
};
SoundChoiceOfPath SoundChoiceForPath(const std::string& path, const std::string& programFolder);

// The state of a sound choice after the user picked newIndex. For "Browse..."
// the caller runs the dialog first and passes whether a file was picked.
// Cancelling returns to "None" unless a browsed file is still being stood for.
struct SoundChoiceState {
    int Index = SoundChoiceNone;
    bool CustomSoundChosen = false;

    bool operator==(const SoundChoiceState&) const = default;
};
SoundChoiceState SoundChoiceAfterChange(int newIndex, bool customSoundChosen, bool filePicked);

// What the Play button previews: nothing for "None", else the choice's file
// (the player skips one that does not exist).
std::optional<std::string> SoundToPreview(int index, const std::string& programFolder,
                                          const std::string& dialogFileName);

// How a list shows a stored sound: the file name after the last '/', less its
// last four characters (the extension); "Alert" for ".../sound/Alert.wav".
// A name of four characters or fewer gives an empty text. Characters, not
// bytes, are counted, so a name in another script is never cut mid-letter.
std::string SoundDisplayName(const std::string& path);

// The list windows preview a row's sound only when its sound column shows a name.
std::optional<std::string> ListRowPreviewSound(const std::string& storedSound);
