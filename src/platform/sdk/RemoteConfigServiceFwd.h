/*
 * Lets other headers name these types without including the full service header.
 */
#pragma once
namespace platform {
class RemoteConfigService;
struct RemoteConfigServiceOptions;
struct RemoteConfigFetchSettings;
enum class RemoteConfigFetchStatus;
}  // namespace platform
