#pragma once

#include <string>
#include <string_view>

// User text goes into tab-separated, one-line item files: a tab, a line break
// or any other control character stored there would cut the record apart.

// Every control character (code below 32) becomes a space. For file paths,
// which are otherwise kept as chosen.
std::string ControlsToSpaces(std::string_view text);

// Control characters to spaces, then leading and trailing blanks removed: a
// title or a name as it is checked and stored.
std::string CleanText(std::string_view text);

// Details typed or pasted over several lines: each line followed by one space
// (CR LF, LF and a lone CR each end a line), then cleaned as above.
std::string CleanDetails(std::string_view text);
