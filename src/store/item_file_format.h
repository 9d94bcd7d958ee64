#pragma once

#include "store/byte_sink.h"
#include "store/records.h"

#include <string>
#include <string_view>
#include <vector>

// The text form of the item files: one item per line, fields joined by single
// tabs, every line ending in CR LF, integers in plain decimal, bytes kept as
// they are.

// The file name of each kind, under the data folder's "dat/".
template <class Item> struct ItemFile;
template <> struct ItemFile<Remind> { static constexpr const char* Name = "Remind.cw"; };
template <> struct ItemFile<Everyday> { static constexpr const char* Name = "Everyday.cw"; };
template <> struct ItemFile<Birthday> { static constexpr const char* Name = "Birthday.cw"; };

// A whole file's bytes for a list (0 bytes for an empty list).
std::string FormatItems(const std::vector<Remind>& items);
std::string FormatItems(const std::vector<Everyday>& items);
std::string FormatItems(const std::vector<Birthday>& items);

// The same bytes handed to sink in pieces of some tens of kilobytes, for
// writing a long list without a copy of the whole file in memory.
void FormatItems(const std::vector<Remind>& items, const ByteSink& sink);
void FormatItems(const std::vector<Everyday>& items, const ByteSink& sink);
void FormatItems(const std::vector<Birthday>& items, const ByteSink& sink);

// One line without its break into a record. On failure returns false, leaves
// item as it was and sets error to the conversion message.
bool ParseItemLine(std::string_view line, Remind& item, std::string& error);
bool ParseItemLine(std::string_view line, Everyday& item, std::string& error);
bool ParseItemLine(std::string_view line, Birthday& item, std::string& error);

// Appends one item per line of a file's bytes, in file order. Empty lines are
// skipped; a malformed line is skipped and named in the result as
// "<fileName>, line <n>: <message>" (n counts every line from 1), and the
// lines after it are still read.
std::vector<std::string> ParseItems(std::string_view bytes, std::string_view fileName,
                                    std::vector<Remind>& items);
std::vector<std::string> ParseItems(std::string_view bytes, std::string_view fileName,
                                    std::vector<Everyday>& items);
std::vector<std::string> ParseItems(std::string_view bytes, std::string_view fileName,
                                    std::vector<Birthday>& items);

// A decimal integer: an optional sign, then digits only, within 32 bits.
// Anything else (empty text included) fails with
// "'<text>' is not a valid integer value".
bool ParseDecimalInt(std::string_view text, int& value, std::string& error);
