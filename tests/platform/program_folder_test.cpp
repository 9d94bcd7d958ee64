/*
 * Checks ChooseProgramFolder, which picks where the shipped data lives, given the binary's folder.
 * It uses the binary folder when a language folder sits inside it, otherwise share/chimewell
 * beside bin, and otherwise the binary folder anyway.
 */
#include "platform/folders.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Where the shipped data is looked for, from a binary in <root>/bin.
TEST(ProgramFolder, DataBesideTheBinaryElseInstalledBesideIt)
{
    const struct {
        const char* name;
        bool beside;    // <root>/bin/language
        bool installed; // <root>/share/chimewell/language
        const char* expected;
    } cases[] = {
        {"BuildFolderOrPortableCopy", true, false, "/bin/"},
        {"BesideWinsOverInstalled", true, true, "/bin/"},
        {"Installed", false, true, "/share/chimewell/"},
        {"NeitherKeepsTheBinaryFolder", false, false, "/bin/"},
    };
    // Each case gets a fresh temporary root. The binary folder is given with and without a
    // trailing slash, and both must give a result that ends in one slash.
    for (const auto& c : cases) {
        QTemporaryDir tmp;
        ASSERT_TRUE(tmp.isValid());
        const QString root = tmp.path();
        QDir().mkpath(root + QStringLiteral("/bin"));
        if (c.beside)
            QDir().mkpath(root + QStringLiteral("/bin/language"));
        if (c.installed)
            QDir().mkpath(root + QStringLiteral("/share/chimewell/language"));
        // With and without the trailing '/'.
        for (const QString& binary : {root + QStringLiteral("/bin"), root + QStringLiteral("/bin/")})
            EXPECT_EQ(ChooseProgramFolder(binary), root + QLatin1String(c.expected)) << c.name;
    }
}

} // namespace
