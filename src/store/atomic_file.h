#pragma once

#include "store/byte_sink.h"
#include "store/file_error.h"

#include <sys/types.h>

#include <functional>
#include <string>
#include <string_view>

// Replaces the file at path with bytes so that the file is, at every moment
// and after a crash, either the old one whole or the new one whole: writes a
// temporary file in the same folder, syncs it, renames it over path and syncs
// the folder. On any failure before the rename the temporary file is removed,
// the old file is untouched and the error of the failed step is returned.
// Should only the folder sync fail, the new file is in place and the error is
// still returned. The new file takes the mode of the file it replaces.
// A path that is a symbolic link (or a chain of them) is written through: the
// temporary file goes beside the final target, which the rename replaces.
// The temporary file is named "<target>.tmp-<pid>-<n>" (see
// RemoveStaleTemporaries).
FileError WriteFileAtomically(const std::string& path, std::string_view bytes);

// Whether a file name has the form of our temporary files ("<name>.tmp-<pid>-<n>",
// with a name before it); if so, writerPid is the pid of the process that made it.
bool IsTemporaryFileName(std::string_view fileName, int& writerPid);

// The step that writes into the temporary file; ::write unless a test needs
// that step to fail. Same contract as ::write (errno set on -1).
using WriteStep = std::function<ssize_t(int fd, const void* data, size_t size)>;

// The same for bytes made piece by piece. After a failed write the remaining
// pieces are ignored.
FileError WriteFileAtomically(const std::string& path, const ByteProducer& produce);
FileError WriteFileAtomically(const std::string& path, const ByteProducer& produce,
                              const WriteStep& write);
