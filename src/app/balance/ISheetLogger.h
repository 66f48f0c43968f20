// Where sheet reading reports its problems, with a level: warnings let a sheet through, anything above
// a warning rejects the whole sheet container. Main thread.
#pragma once

#include <string_view>

namespace Quenby::BalanceSheets {

enum class SheetLogLevel {
    Trace = 0,
    Debug = 1,
    Information = 2,
    Warning = 3,
    Error = 4,
    Critical = 5,
    None = 6
};

class ISheetLogger {
public:
    virtual ~ISheetLogger() = default;
    virtual void Log(SheetLogLevel level, std::string_view message) = 0;
    [[nodiscard]] virtual bool IsEnabled(SheetLogLevel level) const = 0;
};

}  // namespace Quenby::BalanceSheets
