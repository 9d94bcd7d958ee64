#pragma once

#include "platform/audio_output.h"

#include <string>
#include <vector>

// Records what the program asked of the sound output, for tests.
class FakeAudioOutput final : public AudioOutput {
public:
    void Open(const std::string& path) override
    {
        Opened = path;
        Calls.push_back("open " + path);
    }
    void Play() override
    {
        Playing = !Opened.empty();
        Calls.push_back("play");
    }
    void Stop() override
    {
        Playing = false;
        Calls.push_back("stop");
    }

    // Lets a test play the part of a file the back end cannot decode.
    void Fail(const std::string& message)
    {
        Playing = false;
        if (OnError)
            OnError(Opened, message);
    }

    std::string Opened;
    bool Playing = false;
    std::vector<std::string> Calls;
};
