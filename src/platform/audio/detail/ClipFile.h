// Lengths of clip files read from their headers, without decoding: RIFF WAV (any PCM layout) and
// Ogg Vorbis (the last page's granule position over the stream's sample rate).
#pragma once

#include <optional>
#include <string>

namespace platform::detail {

// Seconds of audio in the file; none when it is missing or neither format.
std::optional<double> ReadClipSeconds(const std::string& path);

}  // namespace platform::detail
