#include "scheduler/file_exists.h"

#include <filesystem>
#include <system_error>

bool IsExistingFile(const std::string& path)
{
    if (path.empty())
        return false;
    std::error_code error;
    return std::filesystem::is_regular_file(path, error);
}
