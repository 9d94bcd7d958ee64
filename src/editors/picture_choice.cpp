/*
 * Converts between the picture choice index and the path an entry stores. Indexes 0..6 map to
 * shipped files under the program folder, index 7 to the dialog's file. PictureChoiceAfterChange
 * settles the index and custom flag after each user choice, and the message helper builds the
 * unreadable-picture text.
 */
#include "editors/picture_choice.h"

std::string BuiltInPicturePath(const std::string& programFolder, int index)
{
    // Any index outside 0..6, "Browse..." included, has no shipped file.
    if (index < 0 || index >= int(BuiltInPictureNames.size()))
        return {};
    return programFolder + "pic/" + std::string(BuiltInPictureNames[index]) + ".jpg";
}

std::string PicturePathForChoice(int index, const std::string& programFolder,
                                 const std::string& dialogFileName)
{
    if (index == PictureChoiceBrowse)
        return dialogFileName;
    return BuiltInPicturePath(programFolder, index);
}

int PictureChoiceForPath(const std::string& path, const std::string& programFolder)
{
    for (int index = 0; index < int(BuiltInPictureNames.size()); ++index) {
        // Exact string comparison: the same file written with another folder spelling is taken as
        // a browsed file.
        if (path == BuiltInPicturePath(programFolder, index))
            return index;
    }
    return PictureChoiceBrowse;
}

PictureChoiceState PictureChoiceAfterChange(int newIndex, bool customPictureChosen, bool filePicked)
{
    if (newIndex != PictureChoiceBrowse)
        return {newIndex, false};
    // "Browse..." holds when a file was just picked, or when a browsed file is still being stood
    // for after the dialog was cancelled.
    if (filePicked || customPictureChosen)
        return {PictureChoiceBrowse, true};
    // Cancelling with no browsed file falls back to the first shipped picture.
    return {0, false};
}

std::string PictureUnreadableMessage(const LanguageTable& table, const std::string& fileName)
{
    return table.Entry(PictureUnreadableEntry) + " " + fileName;
}
