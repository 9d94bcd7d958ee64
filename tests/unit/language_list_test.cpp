/*
 * Checks how the language list is filled from the program's language folder: the names of .cw
 * files without the extension, sorted, with the index of the current language or -1. The fixture
 * creates that folder inside a temporary program folder and writes small files into it by name.
 */
#include "settings/language_list.h"

#include "temp_folder.h"

#include <gtest/gtest.h>

#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

class LanguageListTest : public testing::Test {
protected:
    void SetUp() override { std::filesystem::create_directory(folder_); }

    void Touch(const std::string& name) const { std::ofstream(folder_ + name) << "Ok\r\n"; }

    TempFolder tmp_;
    const std::string& program_ = tmp_.Path();
    const std::string folder_ = program_ + "language/";
};

TEST_F(LanguageListTest, ListsLanguageFilesSortedWithoutExtension)
{
    for (const char* name : {"Russian.cw", "English.cw", "german.cw", "Breton.cw", "Dutch.cw"})
        Touch(name);

    const LanguageList list = FillLanguageList(program_, "English");

    // Sorting ignores case, since german falls between English and Russian. Selected is the index
    // in this sorted order, so English is at 2.
    const std::vector<std::string> expected = {"Breton", "Dutch", "English", "german", "Russian"};
    EXPECT_EQ(list.Names, expected);
    EXPECT_EQ(list.Selected, 2);
}

TEST_F(LanguageListTest, OnlyRegularFilesEndingInCw)
{
    Touch("French.cw");
    Touch("notes.txt");
    Touch("Italian.CW");
    Touch("Spanish.cw.bak");
    Touch(".cw");
    std::filesystem::create_directory(folder_ + "x.cw");
    std::filesystem::create_symlink(folder_ + "French.cw", folder_ + "Linked.cw");
    std::filesystem::create_symlink(folder_ + "x.cw", folder_ + "LinkedFolder.cw");
    std::filesystem::create_symlink(folder_ + "gone", folder_ + "Dangling.cw");

    const LanguageList list = FillLanguageList(program_, "French");

    // Only a lower-case .cw suffix with a non-empty stem counts, and links are followed. A link to
    // a regular file is listed under its own name, while links to a folder or to nothing are left
    // out.
    const std::vector<std::string> expected = {"French", "Linked"};
    EXPECT_EQ(list.Names, expected);
    EXPECT_EQ(list.Selected, 0);
}

TEST_F(LanguageListTest, NothingSelectedWithoutAMatchingFile)
{
    Touch("English.cw");
    EXPECT_EQ(FillLanguageList(program_, "German").Selected, -1);
    EXPECT_EQ(FillLanguageList(program_, "english").Selected, -1) << "names match exactly";
    EXPECT_EQ(FillLanguageList(program_, "").Selected, -1);
}

TEST_F(LanguageListTest, MissingFolderGivesAnEmptyList)
{
    // With the folder gone the call still returns normally, with no names and no selection.
    std::filesystem::remove_all(folder_);
    const LanguageList list = FillLanguageList(program_, "English");
    EXPECT_TRUE(list.Names.empty());
    EXPECT_EQ(list.Selected, -1);
}

} // namespace
