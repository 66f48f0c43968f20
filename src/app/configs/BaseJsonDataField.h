// A plain record inside a config whose values remote configuration may replace with a JSON
// text; the record counterpart of BaseJsonDataConfig (same contract). A value held by its
// config; main thread only.
#pragma once

#include "app/configs/JsonDataRecord.h"

namespace app {

class BaseJsonDataField : public detail::JsonDataRecord {
public:
    using JsonDataRecord::JsonDataRecord;
};

}  // namespace app
