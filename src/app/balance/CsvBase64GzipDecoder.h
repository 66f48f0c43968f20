// Turns a page text from remote configuration (standard base64, white space between characters
// allowed, of a gzip stream) into a CSV file. The work runs on a worker; the task resumes on the
// frame loop. Errors (not base64, not gzip, output past maxBytes, a write failure) end the task
// faulted with std::runtime_error naming the cause; the caller logs them and removes the file.
#pragma once

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>

#include "platform/async/CancellationToken.h"
#include "platform/async/Task.h"

namespace Quenby::BalanceSheets {

class CsvBase64GzipDecoder {
public:
    // Creates or truncates path and writes the decoded (and, when gzipped, decompressed) bytes.
    static platform::Task<> SaveCsvFileFromBase64(std::filesystem::path path, std::string base64Text,
                                                  bool gzipped, std::size_t maxBytes,
                                                  platform::CancellationToken token = {});

    // The same work on the calling thread; throws std::runtime_error.
    static void SaveCsvFile(const std::filesystem::path& path, std::string_view base64Text, bool gzipped,
                            std::size_t maxBytes);
};

}  // namespace Quenby::BalanceSheets
