/*
 * Checks how FileError::FromErrno turns an error number into a result. The number is kept as Code,
 * and several numbers share one short message. Others get a message built from the number and its
 * system description, and zero is no failure, with an empty message.
 */
#include "store/file_error.h"

#include <gtest/gtest.h>

#include <cerrno>

namespace {

TEST(FileError, MessageFollowsTheErrorNumber)
{
    // The last three rows show the fallback form, which quotes the number and its description.
    const struct {
        int code;
        const char* message;
    } cases[] = {
        {ENOENT, "File not found"},
        {ENAMETOOLONG, "Invalid filename"},
        {EINVAL, "Invalid filename"},
        {EMFILE, "Too many open files"},
        {ENFILE, "Too many open files"},
        {EACCES, "File access denied"},
        {EPERM, "File access denied"},
        {EROFS, "File access denied"},
        {ENOSPC, "Disk full"},
        {EDQUOT, "Disk full"},
        {EIO, "I/O error 5 (Input/output error)"},
        {ENOTDIR, "I/O error 20 (Not a directory)"},
        {EISDIR, "I/O error 21 (Is a directory)"},
    };
    for (const auto& c : cases) {
        const FileError error = FileError::FromErrno(c.code);
        EXPECT_EQ(error.Code, c.code);
        EXPECT_EQ(error.Message, c.message) << "errno " << c.code;
        EXPECT_TRUE(error.Failed());
    }
}

TEST(FileError, ZeroIsSuccess)
{
    const FileError ok = FileError::FromErrno(0);
    EXPECT_FALSE(ok.Failed());
    EXPECT_EQ(ok.Message, "");
}

} // namespace
