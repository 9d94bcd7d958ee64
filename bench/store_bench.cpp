// The item store with 100,000 reminders, beside the floors it is measured
// against. Goals: loading within 3x of reading and splitting the same bytes,
// saving within 2x of writing them with an fsync, and the list change of an
// insert or a delete under 1 ms. A full insert or delete also saves the file
// (BM_SaveReminds).

#include "store/atomic_file.h"
#include "store/item_file_format.h"
#include "store/item_order.h"
#include "store/item_store.h"
#include "store/read_file.h"
#include "store/text_lines.h"

#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr int kReminds = 100000;

// Fixed-width text: a 30-byte sound path, a 20-byte title, 40 bytes of details.
std::string Numbered(const char* pattern, int n)
{
    char text[64];
    std::snprintf(text, sizeof text, pattern, n);
    return text;
}

std::vector<Remind> MakeReminds()
{
    std::vector<Remind> reminds;
    reminds.reserve(kReminds);
    for (int i = 0; i < kReminds; ++i) {
        // Sorted, as inserting keeps them: one reminder every 37 minutes from 2026 on.
        const int minutes = i * 37;
        reminds.push_back(Remind{2026 + minutes / (60 * 24 * 336), 1 + minutes / (60 * 24 * 28) % 12,
                                 1 + minutes / (60 * 24) % 28, minutes / 60 % 24, minutes % 60,
                                 Numbered("/home/anna/sound/bell%05d.wav", i),
                                 Numbered("Call the office %04d", i % 10000),
                                 Numbered("Bring the signed forms and card no. %04d", i % 10000)});
    }
    return reminds;
}

// A data folder holding the 100,000 reminders, made once per run.
struct BenchData {
    std::string folder;
    std::string remindPath;
    std::vector<Remind> reminds = MakeReminds();
    std::string bytes = FormatItems(reminds);

    BenchData()
    {
        const char* base = std::getenv("TMPDIR");
        std::string pattern = std::string(base && *base ? base : "/tmp") + "/cw-store-bench-XXXXXX";
        if (!::mkdtemp(pattern.data()))
            std::abort();
        folder = pattern + "/";
        std::filesystem::create_directory(folder + "dat");
        remindPath = folder + "dat/Remind.cw";
        if (WriteFileAtomically(remindPath, bytes).Failed())
            std::abort();
    }
    ~BenchData() { std::filesystem::remove_all(folder); }
};

BenchData& Data()
{
    static BenchData data;
    return data;
}

void BM_LoadReminds(benchmark::State& state)
{
    BenchData& data = Data();
    for (auto _ : state) {
        auto store = std::make_unique<ItemStore>(data.folder);
        benchmark::DoNotOptimize(store->LoadAll());
        if (store->RemindCount() != kReminds)
            state.SkipWithError("not every reminder loaded");
        state.PauseTiming(); // freeing the list is not part of loading
        store.reset();
        state.ResumeTiming();
    }
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(data.bytes.size()));
}
BENCHMARK(BM_LoadReminds)->Unit(benchmark::kMillisecond);

void BM_FloorReadSplit(benchmark::State& state)
{
    BenchData& data = Data();
    for (auto _ : state) {
        std::string bytes;
        ReadFileBytes(data.remindPath, bytes, ReadLimit::ItemFile);
        std::vector<std::string_view> lines;
        TextLines text(bytes);
        std::string_view line;
        while (text.Next(line))
            lines.push_back(line);
        benchmark::DoNotOptimize(lines.data());
    }
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(data.bytes.size()));
}
BENCHMARK(BM_FloorReadSplit)->Unit(benchmark::kMillisecond);

void BM_SaveReminds(benchmark::State& state)
{
    BenchData& data = Data();
    const std::string path = data.folder + "dat/Saved.cw";
    for (auto _ : state) {
        // What every change does after its list operation.
        const auto produce = [&](const ByteSink& sink) { FormatItems(data.reminds, sink); };
        if (WriteFileAtomically(path, produce).Failed())
            state.SkipWithError("save failed");
    }
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(data.bytes.size()));
}
BENCHMARK(BM_SaveReminds)->Unit(benchmark::kMillisecond);

void BM_FloorWriteFsync(benchmark::State& state)
{
    BenchData& data = Data();
    const std::string path = data.folder + "dat/Floor.cw";
    for (auto _ : state) {
        const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
        const bool ok = fd >= 0
                     && ::write(fd, data.bytes.data(), data.bytes.size()) == ssize_t(data.bytes.size())
                     && ::fsync(fd) == 0;
        if (fd < 0 || ::close(fd) != 0 || !ok)
            state.SkipWithError("write failed");
    }
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(data.bytes.size()));
}
BENCHMARK(BM_FloorWriteFsync)->Unit(benchmark::kMillisecond);

// Start-up deleting the reminders that passed while the program was not
// running: 1,000 of them, spread over the list of 100,000. Goal: the cost of
// one save (BM_SaveReminds), since they are deleted together and written once.
void BM_DeletePassedReminds(benchmark::State& state)
{
    BenchData& data = Data();
    const std::string folder = data.folder + "passed/";
    std::filesystem::create_directories(folder + "dat");
    std::vector<Remind> passed;
    for (int i = 0; i < kReminds; i += kReminds / 1000)
        passed.push_back(data.reminds[std::size_t(i)]);
    for (auto _ : state) {
        state.PauseTiming();
        if (WriteFileAtomically(folder + "dat/Remind.cw", data.bytes).Failed())
            state.SkipWithError("could not restore the list");
        auto store = std::make_unique<ItemStore>(folder);
        store->LoadAll();
        state.ResumeTiming();
        const DeleteOutcome outcome = store->DeleteRemindsByValue(passed);
        if (outcome.Deleted != int(passed.size()) || outcome.Error.Failed())
            state.SkipWithError("not every passed reminder deleted");
        state.PauseTiming();
        store.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_DeletePassedReminds)->Unit(benchmark::kMillisecond);

// The list as loading leaves it, with its room for later inserts.
std::vector<Remind> LoadedList()
{
    std::vector<Remind> list;
    ParseItems(Data().bytes, "Remind.cw", list);
    return list;
}

// The list operations alone, at the front of the list: where the due check
// deletes, where a reminder for the coming days goes, and where every item
// has to move.
void BM_InsertRemindSorted(benchmark::State& state)
{
    std::vector<Remind> list = LoadedList();
    const Remind early{2025, 12, 31, 8, 0, "/home/anna/sound/bell00000.wav", "Call the office 0000",
                       "Bring the signed forms and card no. 0000"};
    const bool inOrder = IsInOrder(list); // the store learns this once, when loading
    for (auto _ : state) {
        const int position = InsertInOrder(list, early, inOrder);
        state.PauseTiming();
        EraseAt(list, position);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_InsertRemindSorted)->Unit(benchmark::kMicrosecond);

void BM_DeleteRemindFront(benchmark::State& state)
{
    std::vector<Remind> list = LoadedList();
    const Remind front = list.front();
    for (auto _ : state) {
        EraseAt(list, 0);
        state.PauseTiming();
        list.insert(list.begin(), front);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_DeleteRemindFront)->Unit(benchmark::kMicrosecond);

} // namespace
