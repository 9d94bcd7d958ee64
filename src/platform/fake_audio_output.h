#pragma once

#include "platform/audio_output.h"

#include <string>
#include <vector>

// Records what the program asked of the sound output, for tests.
class FakeAudioOutput final : public AudioOutput {
public:
    void Open(const std::string& path) override
    {
        Calls.push_back("open " + path);
        // Refused like a file that is no regular file: reported from Open.
        if (!RefuseOpen.empty()) {
            Opened.clear();
            if (OnError)
                OnError(path, RefuseOpen);
            return;
        }
        Opened = path;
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

    // When set, Open refuses every file with this message.
    std::string RefuseOpen;

    std::string Opened;
    bool Playing = false;
    std::vector<std::string> Calls;
};
