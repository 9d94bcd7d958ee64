/*
 * Tells whether a path names a readable file; an empty path never does.
 */
#include "scheduler/file_exists.h"

#include "store/read_file.h"

bool IsExistingFile(const std::string& path)
{
    if (path.empty())
        return false;
    return !CheckReadableFile(path).Failed();
}
