/*
 * Forward declarations that let a header name the identity types without including their
 * definitions.
 */
#pragma once
namespace platform {
struct IdentityResult;
class ApplicationIdentity;
class DeviceIdentity;
class PlatformIdentity;
}  // namespace platform
