#include "editors/text_cleaning.h"

namespace {

bool IsControl(char c)
{
    return static_cast<unsigned char>(c) < 32;
}

std::string_view TrimBlanks(std::string_view text)
{
    const std::size_t first = text.find_first_not_of(' ');
    if (first == std::string_view::npos)
        return {};
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

} // namespace

std::string ControlsToSpaces(std::string_view text)
{
    // Control bytes never occur inside a UTF-8 sequence, so bytewise is safe.
    std::string result(text);
    for (char& c : result) {
        if (IsControl(c))
            c = ' ';
    }
    return result;
}

std::string CleanText(std::string_view text)
{
    return std::string(TrimBlanks(ControlsToSpaces(text)));
}

std::string CleanDetails(std::string_view text)
{
    // A CR LF pair is one line break, so it gives one space, not two.
    std::string joined;
    joined.reserve(text.size() + 1);
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n')
            continue;
        joined += text[i];
    }
    return CleanText(joined);
}
