#pragma once

#include "fuzz_check.h"
#include "store/item_file_format.h"

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

// Reads an item file's bytes, writes the list and reads it again: the lists
// must be equal, the written file must read without a complaint, and writing
// the list read back gives the same bytes.
template <class Item>
void FuzzItemFile(const std::uint8_t* data, std::size_t size)
{
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    std::vector<Item> first;
    ParseItems(bytes, "fuzz", first);
    const std::string written = FormatItems(first);
    std::vector<Item> second;
    const std::vector<std::string> problems = ParseItems(written, "fuzz", second);
    FUZZ_REQUIRE(problems.empty());
    FUZZ_REQUIRE(second == first);
    FUZZ_REQUIRE(FormatItems(second) == written);
}
