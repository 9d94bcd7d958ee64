#include "store/item_file_format.h"

#include "store/text_lines.h"

#include <algorithm>
#include <charconv>
#include <cstring>
#include <initializer_list>
#include <new>
#include <stdexcept>

namespace {

// The fields of one line, taken from the left.
class Fields {
public:
    explicit Fields(std::string_view line) : rest_(line) {}

    // Text up to the first tab, removed together with the tab. With no tab
    // left the text is empty and the rest stays as it is, so a short line
    // leaves its remaining text to the last field.
    std::string_view Next()
    {
        const std::size_t tab = rest_.find('\t');
        if (tab == std::string_view::npos)
            return {};
        const std::string_view text = rest_.substr(0, tab);
        rest_.remove_prefix(tab + 1);
        return text;
    }

    // The same for an integer field. Those are a few characters long, where
    // a plain loop is cheaper than a search call.
    bool NextInt(int& value, std::string& error)
    {
        std::size_t tab = 0;
        while (tab < rest_.size() && rest_[tab] != '\t')
            ++tab;
        if (tab == rest_.size())
            return ParseDecimalInt({}, value, error);
        const std::string_view text = rest_.substr(0, tab);
        rest_.remove_prefix(tab + 1);
        return ParseDecimalInt(text, value, error);
    }

    // All that remains, tabs included, trimmed of blanks and control characters.
    std::string_view Last() const { return TrimControls(rest_); }

private:
    std::string_view rest_;
};

constexpr std::size_t kMaxIntChars = 11; // "-2147483648"

// Writes a line into a buffer with room for it already made, so that no
// field pays for a capacity check: saving is mostly this.
class LineWriter {
public:
    explicit LineWriter(char* at) : at_(at) {}

    char* End() const { return at_; }

    void Ints(std::initializer_list<int> values)
    {
        for (const int value : values) {
            at_ = std::to_chars(at_, at_ + kMaxIntChars, value).ptr;
            *at_++ = '\t';
        }
    }

    void Texts(std::initializer_list<std::string_view> texts)
    {
        for (const std::string_view text : texts) {
            Put(text);
            *at_++ = '\t';
        }
    }

    void Last(std::string_view text)
    {
        Put(text);
        *at_++ = '\r';
        *at_++ = '\n';
    }

private:
    void Put(std::string_view text)
    {
        std::memcpy(at_, text.data(), text.size());
        at_ += text.size();
    }

    char* at_;
};

void WriteLine(LineWriter& out, const Remind& r)
{
    out.Ints({r.Year, r.Month, r.Day, r.Hour, r.Minute});
    out.Texts({r.Sound, r.Title});
    out.Last(r.Details);
}

void WriteLine(LineWriter& out, const Everyday& e)
{
    out.Ints({e.Sunday, e.Monday, e.Tuesday, e.Wednesday, e.Thursday, e.Friday, e.Saturday, e.Hour,
              e.Minute});
    out.Texts({e.Sound});
    out.Last(e.Title);
}

void WriteLine(LineWriter& out, const Birthday& b)
{
    out.Ints({b.Year, b.Month, b.Day});
    out.Texts({b.Picture});
    out.Last(b.Name);
}

// An upper bound of a line's length, to make room before writing it: every
// integer at its longest, the tabs, and CR LF.
std::size_t MaxLineSize(const Remind& r)
{
    return 5 * kMaxIntChars + r.Sound.size() + r.Title.size() + r.Details.size() + 7 + 2;
}
std::size_t MaxLineSize(const Everyday& e)
{
    return 9 * kMaxIntChars + e.Sound.size() + e.Title.size() + 10 + 2;
}
std::size_t MaxLineSize(const Birthday& b)
{
    return 3 * kMaxIntChars + b.Picture.size() + b.Name.size() + 4 + 2;
}

// Lines are gathered in a buffer that stays in the cache and handed on
// whenever the next line might not fit.
template <class Item>
void FormatAll(const std::vector<Item>& items, const ByteSink& sink)
{
    constexpr std::size_t kPiece = 64 * 1024;
    std::string buffer;
    std::size_t used = 0;
    for (const Item& item : items) {
        const std::size_t most = MaxLineSize(item);
        if (used + most > buffer.size()) {
            if (used > 0)
                sink(std::string_view(buffer.data(), used));
            used = 0;
            if (most > buffer.size())
                buffer.resize(std::max(kPiece, most));
        }
        LineWriter writer(buffer.data() + used);
        WriteLine(writer, item);
        used = writer.End() - buffer.data();
    }
    if (used > 0)
        sink(std::string_view(buffer.data(), used));
}

template <class Item>
std::string FormatAll(const std::vector<Item>& items)
{
    std::string out;
    FormatAll(items, [&out](std::string_view piece) { out += piece; });
    return out;
}

template <class Item>
std::vector<std::string> ParseAll(std::string_view bytes, std::string_view fileName,
                                  std::vector<Item>& items)
{
    std::vector<std::string> problems;
    std::string error;
    std::string_view line;
    int number = 0;
    // Room for every line at once, and a little more for the inserts that
    // follow, so that neither loading nor the first insert moves the list.
    std::size_t breaks = 0;
    for (std::size_t at = bytes.find('\n'); at != std::string_view::npos; at = bytes.find('\n', at + 1))
        ++breaks;
    // Only a speed-up: a file of mostly empty lines may ask for more than
    // there is, and then the list grows as it goes.
    try {
        items.reserve(items.size() + breaks + breaks / 32 + 16);
    } catch (const std::bad_alloc&) {
    } catch (const std::length_error&) {
    }

    TextLines lines(bytes);
    while (lines.Next(line)) {
        ++number;
        if (line.empty())
            continue;
        Item& item = items.emplace_back();
        if (!ParseItemLine(line, item, error)) {
            items.pop_back();
            problems.push_back(std::string(fileName) + ", line " + std::to_string(number) + ": " + error);
        }
    }
    return problems;
}

} // namespace

bool ParseDecimalInt(std::string_view text, int& value, std::string& error)
{
    const auto fail = [&] {
        error = "'" + std::string(text) + "' is not a valid integer value";
        return false;
    };
    const bool negative = !text.empty() && text[0] == '-';
    const std::size_t first = !text.empty() && (text[0] == '-' || text[0] == '+') ? 1 : 0;
    if (first == text.size())
        return fail();
    const long long limit = negative ? 2147483648LL : 2147483647LL;
    long long magnitude = 0;
    for (std::size_t i = first; i < text.size(); ++i) {
        if (text[i] < '0' || text[i] > '9')
            return fail();
        magnitude = magnitude * 10 + (text[i] - '0');
        if (magnitude > limit)
            return fail();
    }
    value = static_cast<int>(negative ? -magnitude : magnitude);
    return true;
}

// Each record is built in one go from its fields: constructing the strings
// is cheaper than assigning into empty ones, and loading is mostly that.
bool ParseItemLine(std::string_view line, Remind& r, std::string& error)
{
    Fields f(line);
    int year, month, day, hour, minute;
    if (!f.NextInt(year, error) || !f.NextInt(month, error) || !f.NextInt(day, error)
        || !f.NextInt(hour, error) || !f.NextInt(minute, error))
        return false;
    const std::string_view sound = f.Next();
    const std::string_view title = f.Next();
    r = Remind{year, month, day, hour, minute,
               std::string(sound), std::string(title), std::string(f.Last())};
    return true;
}

bool ParseItemLine(std::string_view line, Everyday& e, std::string& error)
{
    Fields f(line);
    int v[9];
    for (int& value : v) {
        if (!f.NextInt(value, error))
            return false;
    }
    const std::string_view sound = f.Next();
    e = Everyday{v[0], v[1], v[2], v[3], v[4], v[5], v[6], v[7], v[8],
                 std::string(sound), std::string(f.Last())};
    return true;
}

bool ParseItemLine(std::string_view line, Birthday& b, std::string& error)
{
    Fields f(line);
    int year, month, day;
    if (!f.NextInt(year, error) || !f.NextInt(month, error) || !f.NextInt(day, error))
        return false;
    const std::string_view picture = f.Next();
    b = Birthday{year, month, day, std::string(picture), std::string(f.Last())};
    return true;
}

std::string FormatItems(const std::vector<Remind>& items) { return FormatAll(items); }
std::string FormatItems(const std::vector<Everyday>& items) { return FormatAll(items); }
std::string FormatItems(const std::vector<Birthday>& items) { return FormatAll(items); }

void FormatItems(const std::vector<Remind>& items, const ByteSink& sink) { FormatAll(items, sink); }
void FormatItems(const std::vector<Everyday>& items, const ByteSink& sink) { FormatAll(items, sink); }
void FormatItems(const std::vector<Birthday>& items, const ByteSink& sink) { FormatAll(items, sink); }

std::vector<std::string> ParseItems(std::string_view bytes, std::string_view fileName,
                                    std::vector<Remind>& items)
{
    return ParseAll(bytes, fileName, items);
}
std::vector<std::string> ParseItems(std::string_view bytes, std::string_view fileName,
                                    std::vector<Everyday>& items)
{
    return ParseAll(bytes, fileName, items);
}
std::vector<std::string> ParseItems(std::string_view bytes, std::string_view fileName,
                                    std::vector<Birthday>& items)
{
    return ParseAll(bytes, fileName, items);
}
