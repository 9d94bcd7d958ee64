#pragma once

#include <string>
#include <string_view>

// Language and holiday files are UTF-8; files written by older editors are in
// Windows-1252. The choice is made line by line, so a file that mixes both
// (a translator pasting into an old file) still reads.

// True when bytes is well-formed UTF-8 (no overlong forms, no surrogates,
// nothing above U+10FFFF).
bool IsValidUtf8(std::string_view bytes);

// The Windows-1252 bytes as UTF-8. The five bytes that code page leaves
// undefined (81, 8D, 8F, 90, 9D) become the control characters of the same
// number, as Windows itself decodes them.
std::string Windows1252ToUtf8(std::string_view bytes);

// The line as UTF-8: unchanged when it already is, else decoded as Windows-1252.
std::string DecodeTextLine(std::string_view line);
