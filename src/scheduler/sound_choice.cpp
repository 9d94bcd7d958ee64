/*
 * Maps between sound-picker positions and file paths. Positions 1 to 7 name built-in wave files
 * under the program folder, browse takes the dialog's file, and a stored path maps back to a
 * position. Also settles the picker after a change and cuts a four-character extension for
 * display.
 */
#include "scheduler/sound_choice.h"

#include <array>
#include <string_view>

namespace {

constexpr std::array<std::string_view, 7> BuiltInNames = {"Alert", "Applause", "Bell", "Bird",
                                                          "Drum",  "Horn",     "Siren"};
constexpr std::size_t ExtensionLength = 4;

bool IsUtf8Continuation(char c)
{
    return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

} // namespace

std::string BuiltInSoundPath(const std::string& programFolder, int index)
{
    // A position outside 1..7 has no built-in file and gives an empty path, which SoundToPreview
    // treats as nothing to play.
    if (index < 1 || index > int(BuiltInNames.size()))
        return {};
    return programFolder + "sound/" + std::string(BuiltInNames[index - 1]) + ".wav";
}

std::string SoundPathForChoice(int index, const std::string& programFolder,
                               const std::string& dialogFileName)
{
    if (index == SoundChoiceBrowse)
        return dialogFileName;
    return BuiltInSoundPath(programFolder, index);
}

SoundChoiceOfPath SoundChoiceForPath(const std::string& path, const std::string& programFolder)
{
    if (path.empty())
        return {SoundChoiceNone, std::nullopt};
    for (int index = 1; index <= int(BuiltInNames.size()); ++index) {
        if (path == BuiltInSoundPath(programFolder, index))
            return {index, std::nullopt};
    }
    return {SoundChoiceBrowse, path};
}

SoundChoiceState SoundChoiceAfterChange(int newIndex, bool customSoundChosen, bool filePicked)
{
    if (newIndex != SoundChoiceBrowse)
        return {newIndex, false};
    // Choosing browse keeps the browse position if a file was just picked or one was already
    // chosen. Otherwise the picker falls back to no sound.
    if (filePicked || customSoundChosen)
        return {SoundChoiceBrowse, true};
    return {SoundChoiceNone, false};
}

std::optional<std::string> SoundToPreview(int index, const std::string& programFolder,
                                          const std::string& dialogFileName)
{
    std::string path = SoundPathForChoice(index, programFolder, dialogFileName);
    if (path.empty())
        return std::nullopt;
    return path;
}

std::string SoundDisplayName(const std::string& path)
{
    const std::size_t slash = path.rfind('/');
    std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    // Removes four characters rather than four bytes, so multi-byte characters stay whole.
    // "Bell.wav" becomes "Bell".
    for (std::size_t removed = 0; removed < ExtensionLength && !name.empty(); ++removed) {
        // Drop one whole character: its continuation bytes, then its lead byte.
        while (name.size() > 1 && IsUtf8Continuation(name.back()))
            name.pop_back();
        name.pop_back();
    }
    return name;
}

std::optional<std::string> ListRowPreviewSound(const std::string& storedSound)
{
    // A stored path whose name after the last slash has four characters or fewer gives an empty
    // display name, so it offers no preview.
    if (SoundDisplayName(storedSound).empty())
        return std::nullopt;
    return storedSound;
}
