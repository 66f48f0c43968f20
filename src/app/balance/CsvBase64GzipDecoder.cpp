/*
 * Turns base64 page text, optionally gzipped, into a CSV file on disk. The synchronous function
 * strips white space, decodes, unpacks and writes, and throws std::runtime_error at the first step
 * that fails. The coroutine runs that same function on a worker, with its own copies of the path
 * and text.
 */
#include "app/balance/CsvBase64GzipDecoder.h"

#include <fstream>
#include <stdexcept>
#include <utility>

#include "platform/async/RunOnWorker.h"
#include "platform/store/Base64.h"
#include "platform/store/Gzip.h"

namespace Quenby::BalanceSheets {
namespace {

// Lets line-wrapped base64 through: "QUJD\nREVG" becomes "QUJDREVG", which decodes to "ABCDEF".
std::string WithoutWhiteSpace(std::string_view text) {
    std::string compact;
    compact.reserve(text.size());
    for (char c : text) {
        if (c != ' ' && c != '\t' && c != '\n' && c != '\r' && c != '\v' && c != '\f') {
            compact.push_back(c);
        }
    }
    return compact;
}

}  // namespace

void CsvBase64GzipDecoder::SaveCsvFile(const std::filesystem::path& path, std::string_view base64Text,
                                       bool gzipped, std::size_t maxBytes) {
    std::string bytes;
    std::string error;
    if (!platform::Base64::TryDecode(WithoutWhiteSpace(base64Text), bytes, &error)) {
        throw std::runtime_error("the page text is not base64: " + error);
    }
    if (gzipped) {
        std::string csv;
        // The limit applies to the unpacked size, so a small archive cannot expand past maxBytes.
        if (!platform::Gzip::TryDecompress(bytes, maxBytes, csv, &error)) {
            throw std::runtime_error("the page is not readable gzip data: " + error);
        }
        bytes = std::move(csv);
    } else if (bytes.size() > maxBytes) {
        throw std::runtime_error("the page is larger than " + std::to_string(maxBytes) + " bytes");
    }
    // Opened only after decoding has succeeded, because trunc empties an existing file at once.
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    if (!file || !file.write(bytes.data(), static_cast<std::streamsize>(bytes.size())) || !file.flush()) {
        throw std::runtime_error("cannot write '" + path.string() + "'");
    }
}

platform::Task<> CsvBase64GzipDecoder::SaveCsvFileFromBase64(std::filesystem::path path,
                                                             std::string base64Text, bool gzipped,
                                                             std::size_t maxBytes,
                                                             platform::CancellationToken token) {
    // Named rather than a temporary inside co_await: g++ 12 destroys such a lambda's captures twice.
    auto write = [path = std::move(path), text = std::move(base64Text), gzipped, maxBytes] {
        SaveCsvFile(path, text, gzipped, maxBytes);
        return true;
    };
    // The token goes to the scheduling call alone; SaveCsvFile never looks at it, so a write that
    // has begun runs to its end.
    platform::Task<bool> writing = platform::RunOnWorker(std::move(write), token);
    (void)co_await writing;
}

}  // namespace Quenby::BalanceSheets
