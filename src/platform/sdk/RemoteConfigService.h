// Local stand-in for the cloud remote-configuration service: from the caller's side it behaves like
// the SDK (fetch settings, defaults, fetch with a cache expiration, last fetch status, activation, all
// current values as texts), but fetched values come from a JSON document of storage id -> key -> value
// named by a source: a file path, or an "https://" address read with normal certificate checks
// (plain "http://" is refused). With no source a fetch fails at once and callers run on defaults.
//
// Timing: a fetch waits `latencySeconds` of unscaled frame time before answering (tests race it
// against a wait limit); the fetch timeout bounds only the read of an HTTPS source. Fetched values are
// kept in memory for the session; a fetch within the cache expiration of the last good one answers
// from that copy without reading the source. Fetch failures are a status, never an exception;
// cancellation ends a task with OperationCanceledError. Calls are journaled as JSON lines to
// "remote_config_sdk.jsonl" in the data folder when one is given (addresses without their query).
// Main thread only; an HTTPS source is read on a worker, a file (small, capped) at once. The service must
// outlive its running tasks (it lives as long as the container).
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <variant>

#include "platform/async/CancellationToken.h"
#include "platform/async/Task.h"

namespace platform {

class Clock;

enum class RemoteConfigFetchStatus { NoFetchYet = 0, Success = 1, Failure = 2, Pending = 3 };

struct RemoteConfigFetchSettings {
    std::int64_t fetchTimeoutMilliseconds = 60'000;
    std::int64_t minimumFetchIntervalMilliseconds = 12 * 60 * 60 * 1000;
};

using RemoteConfigDefaultValue = std::variant<bool, std::int64_t, double, std::string>;

struct RemoteConfigServiceOptions {
    // A file path, an "https://" address, or empty for no source.
    std::string source;
    // Unscaled seconds a fetch waits before it answers.
    double latencySeconds = 0.0;
    // Folder of the call journal; empty for none.
    std::filesystem::path dataFolder;
    // A source larger than this fails the fetch.
    std::size_t maxSourceBytes = 4 * 1024 * 1024;

    // The command-line source when given, else "remote_config.json" in the data folder
    // ({"source": FILE_OR_URL, "latency_seconds": n}; a relative file there is taken from the data
    // folder), else no source. A config file that does not parse is logged and ignored.
    [[nodiscard]] static RemoteConfigServiceOptions Resolve(
        const std::optional<std::string>& commandLineSource, const std::filesystem::path& dataFolder);
};

class RemoteConfigService {
public:
    // clock gives the real time the cache expiration is measured on.
    RemoteConfigService(RemoteConfigServiceOptions options, const Clock& clock);
    ~RemoteConfigService();
    RemoteConfigService(const RemoteConfigService&) = delete;
    RemoteConfigService& operator=(const RemoteConfigService&) = delete;

    [[nodiscard]] RemoteConfigFetchSettings FetchSettings() const;
    Task<> SetFetchSettingsAsync(RemoteConfigFetchSettings settings);
    // Replaces the default values; keys without a fetched value answer with these.
    Task<> SetDefaultsAsync(std::map<std::string, RemoteConfigDefaultValue> defaults);
    // Fetches into the pending set; the outcome is LastFetchStatus.
    Task<> FetchAsync(double cacheExpirationSeconds, CancellationToken token = {});
    [[nodiscard]] RemoteConfigFetchStatus LastFetchStatus() const;
    // Makes the last fetched set current; false when there was nothing new to activate.
    Task<bool> ActivateAsync(CancellationToken token = {});
    // Every key with its current text: activated values over defaults.
    [[nodiscard]] std::map<std::string, std::string> GetAllValues() const;

    void SetSource(std::string source) { _options.source = std::move(source); }
    void SetLatency(double seconds) { _options.latencySeconds = seconds; }
    [[nodiscard]] const RemoteConfigServiceOptions& Options() const { return _options; }

private:
    struct State;

    RemoteConfigServiceOptions _options;
    // Shared with running fetches, so a fetch that resumes after the service is gone touches nothing freed.
    std::shared_ptr<State> _state;
};

}  // namespace platform
