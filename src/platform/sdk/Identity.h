// The identity stand-ins: the device identifier of this install (with the first-run flag) and the
// publisher's application-identity library with its platform side. See DeviceIdentity.h and
// ApplicationIdentity.h for their rules.
#pragma once

#include "platform/sdk/ApplicationIdentity.h"
#include "platform/sdk/DeviceIdentity.h"
