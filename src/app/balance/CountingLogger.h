// Counts what sheet reading reports before passing it on unchanged: errors (error, critical and the
// None level) and warnings. Both counts start at 0 and only grow. The inner logger must outlive it.
#pragma once

#include "app/balance/ISheetLogger.h"

namespace Quenby::BalanceSheets {

class CountingLogger final : public ISheetLogger {
public:
    explicit CountingLogger(ISheetLogger& inner) : _inner(inner) {}

    void Log(SheetLogLevel level, std::string_view message) override;
    [[nodiscard]] bool IsEnabled(SheetLogLevel level) const override { return _inner.IsEnabled(level); }

    [[nodiscard]] int ErrorCount() const { return _errorCount; }
    [[nodiscard]] int WarningCount() const { return _warningCount; }

private:
    ISheetLogger& _inner;
    int _errorCount = 0;
    int _warningCount = 0;
};

}  // namespace Quenby::BalanceSheets
