/*
 * Reads a line as UTF-8 when its bytes are already well-formed UTF-8, and otherwise re-encodes
 * every byte as one Windows-1252 character. IsValidUtf8 steps from lead byte to lead byte and
 * checks the continuation bytes that follow. Windows1252ToUtf8 takes the code point for bytes
 * 80..9F from a table and treats every other byte as Latin-1, then AppendUtf8 writes it out.
 * DecodeTextLine chooses between the two paths for the whole line.
 */
#include "settings/text_decoding.h"

#include <array>
#include <cstdint>

namespace {

// Code points of the bytes 80..9F; the rest of the code page equals Latin-1.
constexpr std::array<char32_t, 32> HighControls = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

// Writes at most three bytes, which is enough because every code point passed in is below U+10000:
// table entries are, and plain bytes are at most 0xFF. For example 0xE9 (233) gives 0xC0|3 = 0xC3,
// then 0x80|41 = 0xA9.
void AppendUtf8(std::string& out, char32_t cp)
{
    if (cp < 0x80) {
        out.push_back(static_cast<char>(cp));
    } else if (cp < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    }
}

} // namespace

bool IsValidUtf8(std::string_view bytes)
{
    std::size_t i = 0;
    const std::size_t n = bytes.size();
    while (i < n) {
        const auto lead = static_cast<std::uint8_t>(bytes[i]);
        if (lead < 0x80) {
            ++i;
            continue;
        }
        // Lead bytes C0, C1 and F5..FF, and stray continuation bytes 80..BF, reach the final else
        // and reject the line.
        int length = 0;
        // The allowed range of the second byte excludes overlong forms,
        // surrogates and code points above U+10FFFF.
        std::uint8_t low = 0x80, high = 0xBF;
        if (lead >= 0xC2 && lead <= 0xDF) {
            length = 2;
        } else if (lead >= 0xE0 && lead <= 0xEF) {
            length = 3;
            if (lead == 0xE0)
                low = 0xA0;
            else if (lead == 0xED)
                high = 0x9F;
        } else if (lead >= 0xF0 && lead <= 0xF4) {
            length = 4;
            if (lead == 0xF0)
                low = 0x90;
            else if (lead == 0xF4)
                high = 0x8F;
        } else {
            return false;
        }
        // Checked before any continuation byte is read, so a sequence cut off at the end of the
        // view is rejected instead of read past it.
        if (n - i < static_cast<std::size_t>(length))
            return false;
        // For example E0 needs A0..BF here, so the overlong E0 80 80 fails, and ED allows only
        // 80..9F, which keeps surrogates out.
        const auto second = static_cast<std::uint8_t>(bytes[i + 1]);
        if (second < low || second > high)
            return false;
        // The third and fourth bytes only need to be continuation bytes; the range problems are
        // settled by the second.
        for (int k = 2; k < length; ++k) {
            const auto next = static_cast<std::uint8_t>(bytes[i + k]);
            if (next < 0x80 || next > 0xBF)
                return false;
        }
        i += length;
    }
    return true;
}

std::string Windows1252ToUtf8(std::string_view bytes)
{
    std::string out;
    // Reserves half again the input size; each byte of 80..FF takes two or three output bytes, so
    // a line made mostly of such bytes still grows past this.
    out.reserve(bytes.size() + bytes.size() / 2);
    for (const char c : bytes) {
        const auto byte = static_cast<std::uint8_t>(c);
        if (byte >= 0x80 && byte <= 0x9F)
            AppendUtf8(out, HighControls[byte - 0x80]);
        else
            AppendUtf8(out, byte);
    }
    return out;
}

std::string DecodeTextLine(std::string_view line)
{
    // One invalid sequence anywhere sends the whole line through Windows-1252, so a line is never
    // partly decoded; an ASCII-only line passes the check and is copied unchanged.
    return IsValidUtf8(line) ? std::string(line) : Windows1252ToUtf8(line);
}
