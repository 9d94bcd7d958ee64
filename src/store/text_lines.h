#pragma once

#include <cstring>
#include <string_view>

// Cuts file bytes into lines. A line ends at LF, CR LF or a lone CR; the last
// line counts without a break. The data ends at the first Ctrl+Z (code 26),
// which older editors left at the end of text files.
class TextLines {
public:
    static constexpr char EndOfText = '\x1A';

    explicit TextLines(std::string_view bytes)
        : pos_(bytes.data()), end_(bytes.data() + bytes.size()), lf_(end_)
    {
        if (bytes.empty())
            return;
        if (const void* stop = std::memchr(pos_, EndOfText, bytes.size()))
            end_ = static_cast<const char*>(stop);
        lf_ = FindLf();
    }

    // The next line without its break; false once the data is used up.
    bool Next(std::string_view& line)
    {
        if (pos_ == end_)
            return false;
        // The next LF is remembered, so that a file of lone-CR lines is not
        // searched to its end once per line.
        if (lf_ < pos_)
            lf_ = FindLf();
        const char* stop = lf_;
        if (const void* cr = std::memchr(pos_, '\r', lf_ - pos_))
            stop = static_cast<const char*>(cr);
        line = std::string_view(pos_, stop - pos_);
        pos_ = stop;
        if (pos_ != end_) {
            const bool cr = *pos_ == '\r';
            ++pos_;
            if (cr && pos_ != end_ && *pos_ == '\n')
                ++pos_;
        }
        return true;
    }

private:
    const char* FindLf() const
    {
        if (pos_ == end_)
            return end_;
        const void* lf = std::memchr(pos_, '\n', end_ - pos_);
        return lf ? static_cast<const char*>(lf) : end_;
    }

    const char* pos_;
    const char* end_;
    const char* lf_;  // the next LF at or after pos_, or end_
};

// Text without its leading and trailing blanks and control characters (every
// byte of code 32 or less). Bytes compare unsigned, so UTF-8 stays whole.
inline std::string_view TrimControls(std::string_view text)
{
    while (!text.empty() && static_cast<unsigned char>(text.front()) <= 32)
        text.remove_prefix(1);
    while (!text.empty() && static_cast<unsigned char>(text.back()) <= 32)
        text.remove_suffix(1);
    return text;
}

// Where a Ctrl+Z hides text: the number of the line it stands on (counted as
// TextLines counts them), or 0 when no Ctrl+Z is there or only blanks, breaks
// and more Ctrl+Z follow it (the usual end of an old editor's file).
inline int LineOfHiddenText(std::string_view bytes)
{
    const std::size_t stop = bytes.find(TextLines::EndOfText);
    if (stop == std::string_view::npos || TrimControls(bytes.substr(stop)).empty())
        return 0;
    const std::string_view before = bytes.substr(0, stop);
    TextLines lines(before);
    std::string_view line;
    int count = 0;
    while (lines.Next(line))
        ++count;
    const bool endsWithBreak = !before.empty() && (before.back() == '\n' || before.back() == '\r');
    return endsWithBreak || count == 0 ? count + 1 : count;
}
