#pragma once
namespace platform {
struct ConnectivitySettings;
class ConnectivityCheck;
}  // namespace platform
