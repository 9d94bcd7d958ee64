// The Everyday.cw reader: any bytes, and the round trip read, write, read.
#include "item_file_fuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    FuzzItemFile<Everyday>(data, size);
    return 0;
}
