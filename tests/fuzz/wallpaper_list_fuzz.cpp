// The wallpaper list reader: any bytes, and the round trip read, write, read.
#include "fuzz_check.h"
#include "tools/wallpaper_list.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::vector<std::string> first =
        ParseWallpaperList(std::string_view(reinterpret_cast<const char*>(data), size));
    const std::string written = FormatWallpaperList(first);
    FUZZ_REQUIRE(ParseWallpaperList(written) == first);
    return 0;
}
