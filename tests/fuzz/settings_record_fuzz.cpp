// The Settings.cw reader: any bytes; a whole record is written back byte for
// byte, and what is read, written and read again is the same record.
#include "fuzz_check.h"
#include "settings/settings_record.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    AppSettings first;
    const int complete = DecodeSettingsRecord(bytes, first);
    FUZZ_REQUIRE(complete >= 0 && complete <= SettingsIntFieldCount + SettingsFlagFieldCount);
    const std::string written = EncodeSettingsRecord(first);
    FUZZ_REQUIRE(written.size() == std::size_t(SettingsRecordSize));
    if (size >= std::size_t(SettingsRecordSize))
        FUZZ_REQUIRE(written == bytes.substr(0, SettingsRecordSize));
    AppSettings second;
    FUZZ_REQUIRE(DecodeSettingsRecord(written, second) == SettingsIntFieldCount + SettingsFlagFieldCount);
    FUZZ_REQUIRE(second == first);
    return 0;
}
