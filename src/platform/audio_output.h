#pragma once

#include <functional>
#include <string>

// The program's one sound output: it holds one file, plays it once without
// blocking, and can stop. Opening a new file replaces the old one at once.
class AudioOutput {
public:
    virtual ~AudioOutput() = default;

    virtual void Open(const std::string& path) = 0;
    virtual void Play() = 0;
    virtual void Stop() = 0;

    // Called when a file cannot be played (unsupported or damaged); the
    // player then plays nothing. May come after Open returned.
    std::function<void(const std::string& path, const std::string& message)> OnError;
};
