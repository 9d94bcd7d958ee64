#pragma once

#include <functional>
#include <string_view>

// Where bytes made piece by piece go, so that a whole file's bytes need not
// be held at once.
using ByteSink = std::function<void(std::string_view piece)>;

// Makes bytes by handing each piece, in order, to the sink it is given.
using ByteProducer = std::function<void(const ByteSink& sink)>;
