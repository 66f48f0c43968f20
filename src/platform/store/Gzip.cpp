#include "platform/store/Gzip.h"

#include <zlib.h>

#include <algorithm>
#include <climits>
#include <new>

#include <fmt/core.h>

namespace platform {
namespace {

// zlib counts in 32-bit units; bigger buffers are fed in slices of this size.
constexpr std::size_t kMaxSlice = 1u << 30;
constexpr std::size_t kOutputChunk = 64 * 1024;
constexpr int kGzipWindow = 15 + 16;
constexpr int kAutoWindow = 15 + 32;

bool Fail(std::string* error, std::string text) {
    if (error != nullptr) {
        *error = std::move(text);
    }
    return false;
}

class InflateStream {
public:
    InflateStream() { _ok = inflateInit2(&_stream, kAutoWindow) == Z_OK; }
    ~InflateStream() {
        if (_ok) {
            inflateEnd(&_stream);
        }
    }
    InflateStream(const InflateStream&) = delete;
    InflateStream& operator=(const InflateStream&) = delete;

    [[nodiscard]] bool Ok() const { return _ok; }
    z_stream& Stream() { return _stream; }

private:
    z_stream _stream{};
    bool _ok = false;
};

bool IsGzipHeader(std::string_view bytes) {
    return bytes.size() >= 2 && static_cast<unsigned char>(bytes[0]) == 0x1f &&
           static_cast<unsigned char>(bytes[1]) == 0x8b;
}

}  // namespace

std::string Gzip::Compress(std::string_view bytes, int level) {
    z_stream stream{};
    if (deflateInit2(&stream, std::clamp(level, -1, 9), Z_DEFLATED, kGzipWindow, 8, Z_DEFAULT_STRATEGY) !=
        Z_OK) {
        throw std::bad_alloc();
    }
    std::string out;
    out.resize(std::min<std::size_t>(bytes.size() / 2 + 64, kMaxSlice));
    std::size_t produced = 0;
    std::size_t consumed = 0;
    int status = Z_OK;
    while (status != Z_STREAM_END) {
        std::size_t slice = std::min(bytes.size() - consumed, kMaxSlice);
        stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(bytes.data() + consumed));
        stream.avail_in = static_cast<uInt>(slice);
        bool last = consumed + slice == bytes.size();
        do {
            if (produced == out.size()) {
                out.resize(out.size() + std::min(out.size(), kMaxSlice));
            }
            stream.next_out = reinterpret_cast<Bytef*>(out.data() + produced);
            stream.avail_out = static_cast<uInt>(std::min(out.size() - produced, kMaxSlice));
            uInt before = stream.avail_out;
            status = deflate(&stream, last ? Z_FINISH : Z_NO_FLUSH);
            produced += before - stream.avail_out;
        } while (stream.avail_in > 0 || (last && status != Z_STREAM_END));
        consumed += slice;
    }
    deflateEnd(&stream);
    out.resize(produced);
    return out;
}

bool Gzip::TryDecompress(std::string_view input, std::size_t maxOutput, std::string& out,
                         std::string* error) {
    InflateStream inflater;
    if (!inflater.Ok()) {
        return Fail(error, "zlib could not start");
    }
    if (input.empty()) {
        return Fail(error, "empty input");
    }
    const bool gzip = IsGzipHeader(input);
    z_stream& stream = inflater.Stream();
    std::string result;
    std::size_t consumed = 0;
    std::size_t produced = 0;
    int status = Z_OK;
    for (;;) {
        if (stream.avail_in == 0 && consumed < input.size()) {
            std::size_t slice = std::min(input.size() - consumed, kMaxSlice);
            stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(input.data() + consumed));
            stream.avail_in = static_cast<uInt>(slice);
            consumed += slice;
        }
        if (produced == result.size()) {
            // One byte of room past the cap tells "exactly the cap" from "more than the cap".
            std::size_t limit = maxOutput == SIZE_MAX ? maxOutput : maxOutput + 1;
            if (result.size() >= limit) {
                return Fail(error, fmt::format("output exceeds the cap of {} bytes", maxOutput));
            }
            result.resize(std::min(result.size() + std::max(result.size(), kOutputChunk), limit));
        }
        stream.next_out = reinterpret_cast<Bytef*>(result.data() + produced);
        stream.avail_out = static_cast<uInt>(std::min(result.size() - produced, kMaxSlice));
        uInt before = stream.avail_out;
        status = inflate(&stream, Z_NO_FLUSH);
        produced += before - stream.avail_out;
        if (produced > maxOutput) {
            return Fail(error, fmt::format("output exceeds the cap of {} bytes", maxOutput));
        }
        if (status == Z_STREAM_END) {
            std::size_t left = stream.avail_in + (input.size() - consumed);
            if (left == 0) {
                break;
            }
            // gunzip reads concatenated members as one file; anything else after the end is damage.
            std::string_view rest = input.substr(input.size() - left);
            if (!gzip || !IsGzipHeader(rest)) {
                return Fail(error, fmt::format("{} unexpected bytes after the end of the stream", left));
            }
            inflateReset(&stream);
            continue;
        }
        if (status == Z_NEED_DICT) {
            return Fail(error, "the stream needs a preset dictionary");
        }
        if (status == Z_DATA_ERROR) {
            return Fail(error,
                        fmt::format("corrupt data: {}", stream.msg != nullptr ? stream.msg : "bad stream"));
        }
        if (status == Z_MEM_ERROR) {
            throw std::bad_alloc();
        }
        bool inputLeft = stream.avail_in > 0 || consumed < input.size();
        bool outputRoom = stream.avail_out > 0;
        if (!inputLeft && outputRoom) {
            // zlib wants more input than there is.
            return Fail(error, "truncated input");
        }
    }
    result.resize(produced);
    out = std::move(result);
    return true;
}

}  // namespace platform
