// The language file reader: any bytes give a table whose entries are single
// lines of valid UTF-8 (a line that is not UTF-8 is read as Windows-1252).
#include "fuzz_check.h"
#include "settings/language_file.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace {

// Lead and continuation bytes fit together; finer rules are the decoder's.
bool IsValidUtf8(std::string_view text)
{
    for (std::size_t i = 0; i < text.size();) {
        const auto c = static_cast<unsigned char>(text[i]);
        const std::size_t length = c < 0x80 ? 1 : (c & 0xE0) == 0xC0 ? 2 : (c & 0xF0) == 0xE0 ? 3
                                 : (c & 0xF8) == 0xF0 ? 4 : 0;
        if (length == 0 || i + length > text.size())
            return false;
        for (std::size_t k = 1; k < length; ++k) {
            if ((static_cast<unsigned char>(text[i + k]) & 0xC0) != 0x80)
                return false;
        }
        i += length;
    }
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const LanguageTable table = ParseLanguageText(std::string_view(reinterpret_cast<const char*>(data), size));
    for (int entry = 0; entry < LanguageEntryCount; ++entry) {
        const std::string& text = table.Entry(entry);
        FUZZ_REQUIRE(text.find('\n') == std::string::npos && text.find('\r') == std::string::npos);
        FUZZ_REQUIRE(IsValidUtf8(text));
    }
    return 0;
}
