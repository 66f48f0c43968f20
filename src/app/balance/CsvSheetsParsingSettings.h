// Where the balance cache lives and how large one decoded page may grow.
#pragma once

#include <cstddef>
#include <filesystem>

namespace Quenby::BalanceSheets {

struct CsvSheetsParsingSettings {
    // The app's persistent data folder; the cache is its sub-folder "balance".
    std::filesystem::path DataFolder;
    // A page whose CSV would be larger is refused (a small gzip can inflate to a huge file).
    std::size_t MaxPageBytes = 16 * 1024 * 1024;
};

}  // namespace Quenby::BalanceSheets
