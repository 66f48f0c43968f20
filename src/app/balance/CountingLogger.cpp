/*
 * Tallies warnings and anything above them, then forwards each message, even one whose level the
 * inner logger has disabled.
 */
#include "app/balance/CountingLogger.h"

namespace Quenby::BalanceSheets {

void CountingLogger::Log(SheetLogLevel level, std::string_view message) {
    if (level > SheetLogLevel::Warning) {
        ++_errorCount;
    } else if (level == SheetLogLevel::Warning) {
        ++_warningCount;
    }
    _inner.Log(level, message);
}

}  // namespace Quenby::BalanceSheets
