// The sheet logger that writes to the platform log: trace to information as info, warnings as
// warnings, errors and above as errors. Stateless.
#pragma once

#include "app/balance/ISheetLogger.h"

namespace Quenby::BalanceSheets {

class EngineSheetLogger final : public ISheetLogger {
public:
    void Log(SheetLogLevel level, std::string_view message) override;
    [[nodiscard]] bool IsEnabled(SheetLogLevel) const override { return true; }
};

}  // namespace Quenby::BalanceSheets
