/*
 * Maps an action to its four language-table entries and fetches their texts. Each kind of text has
 * a run of three entries in action order. EntryOf adds action - 1 to the first entry of the run
 * and answers -1 outside 1..3.
 */
#include "tools/shutdown_texts.h"

#include "tools/shutdown_schedule.h"

namespace {

// Each group of three entries follows the action's number.
int EntryOf(int first, int action)
{
    // For example, Reboot (2) with the caption run at 197 gives 198, and None (0) gives -1.
    if (action < ShutdownActions::ShutDown || action > ShutdownActions::LogOff)
        return -1;
    return first + action - 1;
}

std::string Text(const LanguageTable& table, int entry)
{
    return entry < 0 ? std::string() : table.Entry(entry);
}

} // namespace

int ShutdownCaptionEntry(int action)
{
    return EntryOf(197, action);
}

int ShutdownSentenceEntry(int action)
{
    return EntryOf(209, action);
}

int ShutdownInProgressEntry(int action)
{
    return EntryOf(201, action);
}

int ShutdownFailureEntry(int action)
{
    return EntryOf(205, action);
}

ShutdownTexts ShutdownTextsFor(int action, const LanguageTable& table)
{
    ShutdownTexts texts;
    // An action outside 1..3 leaves all four texts empty, without even the "..." that InProgress
    // gets otherwise.
    if (ShutdownCaptionEntry(action) < 0)
        return texts;
    texts.Caption = Text(table, ShutdownCaptionEntry(action));
    texts.Sentence = Text(table, ShutdownSentenceEntry(action));
    texts.InProgress = Text(table, ShutdownInProgressEntry(action)) + "...";
    texts.Failure = Text(table, ShutdownFailureEntry(action));
    return texts;
}
