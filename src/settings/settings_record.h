#pragma once

#include "settings/app_settings.h"

#include <string>
#include <string_view>

// The binary layout of "Settings.cw": 23 signed 32-bit little-endian integers,
// then 14 one-byte flags (0 or 1 when written by us), in the order of AppSettings. No header,
// version or checksum, so the size is the only sign of damage.
inline constexpr int SettingsIntFieldCount = 23;
inline constexpr int SettingsFlagFieldCount = 14;
inline constexpr int SettingsRecordSize = SettingsIntFieldCount * 4 + SettingsFlagFieldCount; // 106

// The 106 bytes of the numeric and yes/no fields; the strings are not part of it.
std::string EncodeSettingsRecord(const AppSettings& settings);

// Reads the fields that bytes holds completely into settings and returns how
// many of the 37 that were. A field cut off by the end of the data, and every
// field after it, is left as it was. Bytes beyond the record are ignored. A flag
// byte other than 0 reads as true, and a set flag is written back with the
// byte it was read with (StoredFlagBytes).
int DecodeSettingsRecord(std::string_view bytes, AppSettings& settings);
