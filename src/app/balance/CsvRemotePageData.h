// One page of a balance sheet: its name (also its CSV file name and the sheet it fills) and the key of
// its text in the "balance" remote-configuration storage.
#pragma once

#include <string>

namespace Quenby::BalanceSheets {

struct CsvRemotePageData {
    std::string PageId;
    std::string RemoteConfigKey;

    friend bool operator==(const CsvRemotePageData&, const CsvRemotePageData&) = default;
};

}  // namespace Quenby::BalanceSheets
