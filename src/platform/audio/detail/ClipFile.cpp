/*
 * Works out a clip's length from a few header fields. ReadClipSeconds looks at the first four
 * bytes and hands the open stream to the WAV or the Ogg reader, which rewinds it first. A short
 * read, a missing field or a zero rate comes back as an empty optional.
 */
#include "platform/audio/detail/ClipFile.h"

#include <cstdint>
#include <cstring>
#include <fstream>
#include <vector>

namespace platform::detail {
namespace {

std::uint32_t ReadU32(const unsigned char* bytes) {
    return bytes[0] | (bytes[1] << 8) | (bytes[2] << 16) | (static_cast<std::uint32_t>(bytes[3]) << 24);
}

std::uint64_t ReadU64(const unsigned char* bytes) {
    return ReadU32(bytes) | (static_cast<std::uint64_t>(ReadU32(bytes + 4)) << 32);
}

std::optional<double> WavSeconds(std::ifstream& file) {
    unsigned char header[12];
    file.seekg(0);
    if (!file.read(reinterpret_cast<char*>(header), 12) || std::memcmp(header + 8, "WAVE", 4) != 0) {
        return std::nullopt;
    }
    std::uint32_t byteRate = 0;
    for (int guard = 0; guard < 64; ++guard) {
        unsigned char chunk[8];
        if (!file.read(reinterpret_cast<char*>(chunk), 8)) {
            return std::nullopt;
        }
        const std::uint32_t size = ReadU32(chunk + 4);
        if (std::memcmp(chunk, "fmt ", 4) == 0 && size >= 16) {
            unsigned char format[16];
            if (!file.read(reinterpret_cast<char*>(format), 16)) {
                return std::nullopt;
            }
            byteRate = ReadU32(format + 8);
            // 16 bytes of the chunk are already read and RIFF pads odd sizes to even, so a size of
            // 18 skips 2 more.
            file.seekg(size - 16 + (size & 1), std::ios::cur);
        } else if (std::memcmp(chunk, "data", 4) == 0) {
            // The length is data bytes over byte rate, so a data chunk ahead of the fmt chunk
            // gives none.
            if (byteRate == 0) {
                return std::nullopt;
            }
            return static_cast<double>(size) / byteRate;
        } else {
            file.seekg(size + (size & 1), std::ios::cur);
        }
    }
    return std::nullopt;
}

std::optional<double> OggSeconds(std::ifstream& file) {
    std::vector<unsigned char> head(4096);
    file.seekg(0);
    file.read(reinterpret_cast<char*>(head.data()), static_cast<std::streamsize>(head.size()));
    head.resize(static_cast<std::size_t>(file.gcount()));
    std::uint32_t rate = 0;
    for (std::size_t i = 0; i + 16 <= head.size(); ++i) {
        if (head[i] == 1 && std::memcmp(&head[i + 1], "vorbis", 6) == 0) {
            // The rate follows one type byte, six of name, four of version and one of channel
            // count.
            rate = ReadU32(&head[i + 12]);
            break;
        }
    }
    if (rate == 0) {
        return std::nullopt;
    }
    // A file under 4096 bytes ends the first read early and sets the fail bit; left set, the seeks
    // and tellg below would fail.
    file.clear();
    file.seekg(0, std::ios::end);
    const std::streamoff size = file.tellg();
    const std::streamoff tailSize = size < 65536 ? size : 65536;
    std::vector<unsigned char> tail(static_cast<std::size_t>(tailSize));
    file.seekg(size - tailSize);
    if (!file.read(reinterpret_cast<char*>(tail.data()), tailSize)) {
        return std::nullopt;
    }
    // Searches backwards so the last page wins, starting where the eight-byte position at offset 6
    // still fits in the buffer. A position of 88200 at rate 44100 gives 2 seconds.
    for (std::size_t i = tail.size() >= 14 ? tail.size() - 14 : 0; i-- > 0;) {
        if (std::memcmp(&tail[i], "OggS", 4) == 0) {
            return static_cast<double>(ReadU64(&tail[i + 6])) / rate;
        }
    }
    return std::nullopt;
}

}  // namespace

std::optional<double> ReadClipSeconds(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    char magic[4] = {};
    if (!file || !file.read(magic, 4)) {
        return std::nullopt;
    }
    if (std::memcmp(magic, "RIFF", 4) == 0) {
        return WavSeconds(file);
    }
    if (std::memcmp(magic, "OggS", 4) == 0) {
        return OggSeconds(file);
    }
    return std::nullopt;
}

}  // namespace platform::detail
