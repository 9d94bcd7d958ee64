#pragma once

#include "scheduler/file_exists.h"

#include <optional>
#include <string>

// What the one shared player is to play after a run of checks.
struct SoundOrder {
    std::string Path;
    // An item's sound was loaded in the run: the caller sets SoundPlaying, so
    // that closing an alert stops the player. A voice alone leaves it as it is.
    bool SetsSoundPlaying = false;

    bool operator==(const SoundOrder&) const = default;
};

// The shared player holds one file: each file loaded replaces the one before,
// and only the last is played once everything due has been handled. Loading
// here only records the choice; nothing touches the player until the caller
// carries out ToPlay(), so a file the player cannot open can never hold up
// the alerts.
class PlayerLoads {
public:
    explicit PlayerLoads(FileExistsFn exists) : exists_(std::move(exists)) {}

    // An item's sound (or the birthday sound): skipped when empty or missing.
    void LoadSound(const std::string& path);
    // A talking-clock voice: skipped when missing; does not set SoundPlaying.
    void LoadVoice(const std::string& path);

    std::optional<SoundOrder> ToPlay() const;

private:
    FileExistsFn exists_;
    std::string last_;
    bool soundLoaded_ = false;
};
