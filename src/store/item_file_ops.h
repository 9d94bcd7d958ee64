#pragma once

#include "store/atomic_file.h"
#include "store/backup_file.h"
#include "store/byte_sink.h"
#include "store/file_error.h"
#include "store/read_file.h"

#include <functional>
#include <string>

// The file steps the item store takes. The real ones by default; a test
// replaces one of them to make that step fail.
struct ItemFileOps {
    std::function<FileError(const std::string& path, std::string& bytes)> Read =
        [](const std::string& path, std::string& bytes) {
            return ReadFileBytes(path, bytes, ReadLimit::ItemFile);
        };
    std::function<FileError(const std::string& path, const ByteProducer& produce)> Write =
        [](const std::string& path, const ByteProducer& produce) {
            return WriteFileAtomically(path, produce);
        };
    std::function<FileError(const std::string& path)> BackUp =
        [](const std::string& path) { return BackUpFile(path); };
};
