// The Str.cw reader: any bytes, and the round trip read, write, read.
#include "fuzz_check.h"
#include "settings/settings_strings.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    AppSettings first;
    // The return value is ignored, so whatever the decoder leaves in first is encoded as is.
    DecodeSettingsStrings(std::string_view(reinterpret_cast<const char*>(data), size), first);
    const std::string written = EncodeSettingsStrings(first);
    AppSettings second;
    DecodeSettingsStrings(written, second);
    // Only the three string fields are compared.
    FUZZ_REQUIRE(second.LanguageName == first.LanguageName);
    FUZZ_REQUIRE(second.CalendarFontName == first.CalendarFontName);
    FUZZ_REQUIRE(second.BirthdaySound == first.BirthdaySound);
    // Re-encoding the decoded copy must give the same bytes, so one pass through the encoder is
    // stable.
    FUZZ_REQUIRE(EncodeSettingsStrings(second) == written);
    return 0;
}
