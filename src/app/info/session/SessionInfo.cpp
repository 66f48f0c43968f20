/*
 * Decodes the packed times of a session record without failing, so a damaged value still gives a
 * date-time that can be compared.
 */
#include "app/info/session/SessionInfo.h"

namespace Dravik::AppInfo {

app::DateTime SessionInfo::Unpack(std::int64_t packed) {
    app::DateTime time;
    return app::DateTime::TryFromBinary(packed, time) ? time : app::DateTime::MinValue();
}

}  // namespace Dravik::AppInfo
