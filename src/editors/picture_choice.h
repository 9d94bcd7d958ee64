#pragma once

#include "settings/language_table.h"

#include <array>
#include <string>
#include <string_view>

// The picture choice of the birthday/holiday editor: seven pictures shipped
// in the program folder's "pic" folder, then "Browse...", which stands for
// the file held by the picture-open dialog. The index is what the program
// works with.
inline constexpr int PictureChoiceCount = 8;
inline constexpr int PictureChoiceBrowse = 7;
inline constexpr std::array<std::string_view, 7> BuiltInPictureNames = {
    "Champagne", "Flowers", "Birthday", "Chess", "Heart", "Gift", "Cat"};

// programFolder + "pic/Champagne.jpg" .. "pic/Cat.jpg" for 0..6; empty otherwise.
// programFolder ends with '/'.
std::string BuiltInPicturePath(const std::string& programFolder, int index);

// The path an entry stores: the shipped file for 0..6, the dialog's file for
// "Browse...", empty for an index outside the list.
std::string PicturePathForChoice(int index, const std::string& programFolder,
                                 const std::string& dialogFileName);

// The choice that shows a stored path: 0..6 for exactly a shipped path, else
// "Browse..." (the caller sets CustomPictureChosen and gives the dialog the
// path as its file name, so saving stores it again unchanged).
int PictureChoiceForPath(const std::string& path, const std::string& programFolder);

// The choice after the user picked newIndex; for "Browse..." the caller ran
// the dialog and says whether a file was picked. Cancelling returns to the
// first picture unless a browsed file is still being stood for.
struct PictureChoiceState {
    int Index = 0;
    bool CustomPictureChosen = false;

    bool operator==(const PictureChoiceState&) const = default;
};
PictureChoiceState PictureChoiceAfterChange(int newIndex, bool customPictureChosen, bool filePicked);

// The side of the preview, in pixels; pictures are scaled to fit it.
inline constexpr int PicturePreviewSize = 140;

// What the user is told when a browsed picture cannot be read: the language
// entry, then the file's name. The previous choice stays.
inline constexpr int PictureUnreadableEntry = 196;
std::string PictureUnreadableMessage(const LanguageTable& table, const std::string& fileName);
