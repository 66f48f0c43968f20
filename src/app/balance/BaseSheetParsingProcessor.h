// What a feature writes to take its sheet: TryProcess copies the container's rows into the feature's
// config objects (rows matched by id; a sheet without rows is skipped and the config keeps its values
// for it). It returns true when it went through its sheets, false only when the whole sheet must be
// discarded. Processors only write config objects the app already holds and raise no events; they are
// made through the container for each reading, so they get those configs as dependencies.
#pragma once

#include "platform/async/Task.h"

namespace Quenby::BalanceSheets {

template <class TContainer>
class BaseSheetParsingProcessor {
public:
    using Container = TContainer;

    virtual ~BaseSheetParsingProcessor() = default;
    virtual platform::Task<bool> TryProcess(TContainer& container) = 0;
};

}  // namespace Quenby::BalanceSheets
