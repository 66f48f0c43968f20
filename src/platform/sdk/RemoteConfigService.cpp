/*
 * Fetches key/value texts from a JSON document and serves them layered over defaults. FetchAsync
 * obtains the text through the Read helpers, TryFlatten turns it into one flat map, and that map
 * waits in the shared State until ActivateAsync copies it to the active set that GetAllValues
 * reads. Defaults and fetched values pass through the same number formatting, so equal values have
 * equal texts. Fetch problems travel as error texts into the status, the log and the journal,
 * while cancellation is thrown. A running fetch works on its own State pointer and copies of the
 * options, not on the service object.
 */
#include "platform/sdk/RemoteConfigService.h"

#include <algorithm>
#include <atomic>
#include <charconv>
#include <chrono>
#include <fstream>
#include <system_error>
#include <utility>

#include <nlohmann/json.hpp>

#include "platform/async/FrameAwaitables.h"
#include "platform/async/OperationCanceledError.h"
#include "platform/async/RunOnWorker.h"
#include "platform/core/Clock.h"
#include "platform/core/Log.h"
#include "platform/net/Net.h"
#include "platform/store/Json.h"

namespace platform {
namespace {

using JsonValue = nlohmann::json;

constexpr const char* JournalFileName = "remote_config_sdk.jsonl";
// 1 MiB, compared before each append, so the file can pass it by the last line written.
constexpr std::uintmax_t JournalCap = 1024 * 1024;

// Either ok with text, or not ok with the reason in error; the read helpers report failures this
// way, and FetchAsync passes the reason on.
struct SourceRead {
    bool ok = false;
    std::string text;
    std::string error;
};

bool StartsWith(std::string_view text, std::string_view prefix) {
    return text.substr(0, prefix.size()) == prefix;
}

// Addresses may carry tokens in their query; the journal keeps only scheme, host and path.
std::string Redacted(const std::string& source) {
    // A fragment is cut like a query: both "a.json?x=1" and "a.json#x" become "a.json?<redacted>".
    const auto query = source.find_first_of("?#");
    return query == std::string::npos ? source : source.substr(0, query) + "?<redacted>";
}

SourceRead ReadFile(const std::filesystem::path& path, std::size_t cap) {
    SourceRead read;
    std::error_code error;
    const auto size = std::filesystem::file_size(path, error);
    if (error) {
        read.error = "cannot read '" + path.string() + "': " + error.message();
        return read;
    }
    // Checked before the buffer is sized, so an oversized file costs no memory. A file of exactly
    // cap bytes is still accepted.
    if (size > cap) {
        read.error = "'" + path.string() + "' is larger than " + std::to_string(cap) + " bytes";
        return read;
    }
    std::ifstream stream(path, std::ios::binary);
    read.text.resize(static_cast<std::size_t>(size));
    // The read must deliver all the bytes measured above; a file that shrank in between fails
    // here, and the partly filled text is dropped. An empty file counts as ok with empty text.
    if (!stream || !stream.read(read.text.data(), static_cast<std::streamsize>(size))) {
        read.error = "cannot read '" + path.string() + "'";
        read.text.clear();
        return read;
    }
    read.ok = true;
    return read;
}

// Runs on a worker thread, so it uses only its arguments and its own locals. The cancel flag must
// stay alive until the call returns.
SourceRead ReadHttps(const std::string& source, std::size_t cap, std::int64_t timeoutMilliseconds,
                     const std::atomic<bool>* cancel) {
    HttpsGetOptions options;
    options.maxBytes = cap;
    options.cancel = cancel;
    // The timeout is raised to at least 1 ms, so a zero or negative setting still gives a positive
    // limit.
    const HttpsResponse response =
        HttpsGet(source, std::chrono::milliseconds(std::max<std::int64_t>(timeoutMilliseconds, 1)), options);
    SourceRead read;
    if (!response.Ok()) {
        read.error = std::string(HttpsOutcomeName(response.outcome)) + ": " + response.error;
        return read;
    }
    read.ok = true;
    read.text = response.body;
    return read;
}

SourceRead ReadSource(const std::string& source, std::size_t cap) {
    if (source.find("://") != std::string::npos) {
        SourceRead read;
        read.error = "refused '" + Redacted(source) + "': only https:// addresses or file paths are allowed";
        return read;
    }
    return ReadFile(source, cap);
}

// Gives the shortest text that reads back as the same double, whatever the locale: 0.10 gives
// "0.1" and 2.0 gives "2". The shortest form of a double fits in 32 characters.
std::string NumberText(double value) {
    char buffer[32];
    const auto [end, error] = std::to_chars(buffer, buffer + sizeof(buffer), value);
    return error == std::errc() ? std::string(buffer, end) : std::string("0");
}

// A string comes back without quotes; integers, arrays and objects come back as compact JSON.
// Invalid UTF-8 inside them is replaced, because the default dump would throw.
std::string ValueText(const JsonValue& value) {
    if (value.is_string()) {
        return value.get<std::string>();
    }
    if (value.is_boolean()) {
        return value.get<bool>() ? "true" : "false";
    }
    if (value.is_number_float()) {
        return NumberText(value.get<double>());
    }
    return value.dump(-1, ' ', false, JsonValue::error_handler_t::replace);
}

// storage id -> key -> value, flattened to key -> text as the service holds them.
bool TryFlatten(const std::string& text, std::map<std::string, std::string>& values, std::string& error) {
    // A value is turned back into text below, which recurses once per level.
    if (platform::Json::NestsDeeperThan(text)) {
        error = "the document nests deeper than " + std::to_string(platform::Json::MaxDepth) + " levels";
        return false;
    }
    const JsonValue json = platform::Json::Read(text);
    if (json.is_discarded() || !json.is_object()) {
        error = "the document is not a JSON object";
        return false;
    }
    // Filled aside and moved out only at the end, so a document refused halfway leaves the
    // caller's map untouched.
    std::map<std::string, std::string> flat;
    for (const auto& [storage, keys] : json.items()) {
        if (!keys.is_object()) {
            error = "storage '" + storage + "' is not an object of keys";
            return false;
        }
        for (const auto& [key, value] : keys.items()) {
            // A null counts as no value: the key is left out, and GetAllValues keeps showing its
            // default.
            if (value.is_null()) {
                continue;
            }
            // Storage ids are lost in the flat map, so a key must be unique across them:
            // {"a":{"x":1},"b":{"x":2}} fails on 'x', and it would fail with equal values too.
            if (!flat.emplace(key, ValueText(value)).second) {
                error = "key '" + key + "' appears in more than one storage";
                return false;
            }
        }
    }
    values = std::move(flat);
    return true;
}

// Writes the same forms as ValueText, so a default of true or 2.0 reads "true" or "2", just as a
// fetched one does.
std::string DefaultText(const RemoteConfigDefaultValue& value) {
    struct Visitor {
        std::string operator()(bool v) const { return v ? "true" : "false"; }
        std::string operator()(std::int64_t v) const { return std::to_string(v); }
        std::string operator()(double v) const { return NumberText(v); }
        std::string operator()(const std::string& v) const { return v; }
    };
    return std::visit(Visitor{}, value);
}

}  // namespace

// Everything a fetch needs after a suspension. It refers to the clock without owning it, so the
// clock must outlive any fetch still holding this state.
struct RemoteConfigService::State {
    struct Fetched {
        std::map<std::string, std::string> values;
        // Clock time when the document had been read and accepted, not when the fetch began; the
        // cache age counts from here.
        double realtime = 0.0;
    };

    explicit State(const Clock& clock, std::filesystem::path journalFolder)
        : clock(clock), journalFolder(std::move(journalFolder)) {}

    void Journal(const std::string& line) const {
        if (journalFolder.empty()) {
            return;
        }
        const std::filesystem::path path = journalFolder / JournalFileName;
        std::error_code error;
        // Rotation happens before the append, and a rename replaces an earlier ".1", so at most
        // one older file is kept.
        if (std::filesystem::exists(path, error) && std::filesystem::file_size(path, error) > JournalCap) {
            std::filesystem::rename(path, path.string() + ".1", error);
        }
        std::ofstream stream(path, std::ios::app);
        // The journal is a test aid; losing a line must not disturb a fetch.
        if (stream) {
            stream << line << '\n';
        }
    }

    const Clock& clock;
    std::filesystem::path journalFolder;
    RemoteConfigFetchSettings settings;
    RemoteConfigFetchStatus status = RemoteConfigFetchStatus::NoFetchYet;
    std::map<std::string, std::string> defaults;
    std::map<std::string, std::string> active;
    // The last good document. A failed or canceled fetch leaves it in place, so it can still be
    // activated or answer from the cache.
    std::optional<Fetched> fetched;
    bool fetchedActivated = false;
    // Ties journal lines to their fetch; it goes up even when the fetch fails or answers from the
    // cache.
    std::uint64_t fetchNumber = 0;
};

RemoteConfigServiceOptions RemoteConfigServiceOptions::Resolve(
    const std::optional<std::string>& commandLineSource, const std::filesystem::path& dataFolder) {
    RemoteConfigServiceOptions options;
    options.dataFolder = dataFolder;
    // A given but empty command-line source also wins: the config file is not read and there is no
    // source.
    if (commandLineSource.has_value()) {
        options.source = *commandLineSource;
        return options;
    }
    if (dataFolder.empty()) {
        return options;
    }
    const std::filesystem::path file = dataFolder / "remote_config.json";
    std::error_code error;
    if (!std::filesystem::exists(file, error)) {
        return options;
    }
    const SourceRead read = ReadFile(file, 64 * 1024);
    // Depth is tested before parsing. An unreadable or too deep file becomes a null value, which
    // the object test below turns into the logged error.
    const JsonValue json = read.ok && !platform::Json::NestsDeeperThan(read.text)
                               ? platform::Json::Read(read.text)
                               : JsonValue();
    auto source = json.is_object() ? json.find("source") : json.end();
    if (!read.ok || !json.is_object() || source == json.end() || !source->is_string()) {
        Log::Error("RemoteConfigServiceOptions", "Resolve",
                   "'" + file.string() + "' is not {\"source\": text}; running without a remote source");
        return options;
    }
    options.source = source->get<std::string>();
    // An empty source stays empty, since joining it would name the data folder itself. Addresses
    // and absolute paths are kept; "values.json" becomes a path inside the data folder.
    if (!options.source.empty() && options.source.find("://") == std::string::npos &&
        std::filesystem::path(options.source).is_relative()) {
        options.source = (dataFolder / options.source).string();
    }
    auto latency = json.find("latency_seconds");
    // A missing, non-numeric or negative latency keeps the default of 0 without spoiling the
    // source already taken.
    if (latency != json.end() && latency->is_number() && latency->get<double>() >= 0.0) {
        options.latencySeconds = latency->get<double>();
    }
    return options;
}

// _options is declared before _state, so it already holds the moved options when State copies the
// data folder.
RemoteConfigService::RemoteConfigService(RemoteConfigServiceOptions options, const Clock& clock)
    : _options(std::move(options)), _state(std::make_shared<State>(clock, _options.dataFolder)) {}

RemoteConfigService::~RemoteConfigService() = default;

RemoteConfigFetchSettings RemoteConfigService::FetchSettings() const {
    return _state->settings;
}

RemoteConfigFetchStatus RemoteConfigService::LastFetchStatus() const {
    return _state->status;
}

Task<> RemoteConfigService::SetFetchSettingsAsync(RemoteConfigFetchSettings settings) {
    // A fetch still in its latency wait picks up the new timeout, because it reads the setting
    // only after that wait.
    _state->settings = settings;
    _state->Journal(JsonValue{{"call", "set_fetch_settings"},
                              {"fetch_timeout_ms", settings.fetchTimeoutMilliseconds},
                              {"minimum_fetch_interval_ms", settings.minimumFetchIntervalMilliseconds}}
                        .dump());
    co_return;
}

Task<> RemoteConfigService::SetDefaultsAsync(std::map<std::string, RemoteConfigDefaultValue> defaults) {
    _state->defaults.clear();
    for (const auto& [key, value] : defaults) {
        _state->defaults.emplace(key, DefaultText(value));
    }
    _state->Journal(JsonValue{{"call", "set_defaults"}, {"count", _state->defaults.size()}}.dump());
    co_return;
}

Task<> RemoteConfigService::FetchAsync(double cacheExpirationSeconds, CancellationToken token) {
    // Thrown before anything changes, so an already canceled token leaves the status and the fetch
    // number alone.
    token.ThrowIfCancellationRequested();
    std::shared_ptr<State> state = _state;
    const std::uint64_t number = ++state->fetchNumber;
    state->status = RemoteConfigFetchStatus::Pending;
    const double now = state->clock.RealtimeSinceStartup();
    // With a document from second 100 and an expiration of 60, a call at 159 answers from memory
    // and one at 160 reads again. An expiration of 0 always reads.
    if (state->fetched.has_value() && now - state->fetched->realtime < cacheExpirationSeconds) {
        state->status = RemoteConfigFetchStatus::Success;
        state->Journal(
            JsonValue{{"call", "fetch"}, {"number", number}, {"status", "success"}, {"from_cache", true}}
                .dump());
        co_return;
    }
    // Source, latency and cap are copied before the first suspension, so SetSource or SetLatency
    // during the wait affects only later fetches.
    const std::string source = _options.source;
    if (source.empty()) {
        state->status = RemoteConfigFetchStatus::Failure;
        Log::Info("RemoteConfigService", "FetchAsync",
                  "no remote-config source set; the app runs on its defaults");
        state->Journal(
            JsonValue{{"call", "fetch"}, {"number", number}, {"status", "failure"}, {"error", "no source"}}
                .dump());
        co_return;
    }
    const double latency = _options.latencySeconds;
    const std::size_t cap = _options.maxSourceBytes;
    SourceRead read;
    try {
        co_await Delay(latency, DelayType::Unscaled, token);
        if (StartsWith(source, "https://")) {
            const std::int64_t timeout = state->settings.fetchTimeoutMilliseconds;
            // Shared by the token callback, which sets it, and the worker's request, which watches
            // it, so neither depends on the other's lifetime.
            auto cancel = std::make_shared<std::atomic<bool>>(false);
            // Must stay in scope across the co_await below; the registration is what links the
            // token to the flag during the read.
            CancellationRegistration stop = token.Register([cancel] { cancel->store(true); });
            // Named, not a temporary in the co_await: g++ 12 destroys such a lambda's captures twice.
            auto request = [source, cap, timeout, cancel] {
                return ReadHttps(source, cap, timeout, cancel.get());
            };
            Task<SourceRead> reading = RunOnWorker(std::move(request), token);
            read = co_await reading;
        } else {
            // A local file is small and capped; reading it here keeps tests frame-exact.
            read = ReadSource(source, cap);
        }
    } catch (const OperationCanceledError&) {
        // Without this the status would stay Pending after a cancellation.
        state->status = RemoteConfigFetchStatus::Failure;
        throw;
    }
    std::map<std::string, std::string> values;
    std::string error = read.error;
    if (read.ok && TryFlatten(read.text, values, error)) {
        state->fetched = State::Fetched{std::move(values), state->clock.RealtimeSinceStartup()};
        // A new document counts as not activated even if its values equal the active ones.
        state->fetchedActivated = false;
        state->status = RemoteConfigFetchStatus::Success;
    } else {
        state->status = RemoteConfigFetchStatus::Failure;
        Log::Warning("RemoteConfigService", "FetchAsync",
                     "fetch from '" + Redacted(source) + "' failed: " + error);
    }
    JsonValue line{{"call", "fetch"},
                   {"number", number},
                   {"source", Redacted(source)},
                   {"status", state->status == RemoteConfigFetchStatus::Success ? "success" : "failure"}};
    if (state->status == RemoteConfigFetchStatus::Success) {
        line["keys"] = state->fetched->values.size();
    } else {
        line["error"] = error;
    }
    // The error can quote a path or key with invalid UTF-8; replacing it keeps dump from throwing
    // out of the fetch.
    state->Journal(line.dump(-1, ' ', false, JsonValue::error_handler_t::replace));
}

Task<bool> RemoteConfigService::ActivateAsync(CancellationToken token) {
    token.ThrowIfCancellationRequested();
    const bool activated = _state->fetched.has_value() && !_state->fetchedActivated;
    if (activated) {
        // Copied, not moved, because the fetched set stays behind as the cache. The active set is
        // replaced whole, so keys gone from the new document fall back to their defaults.
        _state->active = _state->fetched->values;
        _state->fetchedActivated = true;
    }
    _state->Journal(JsonValue{{"call", "activate"}, {"activated", activated}}.dump());
    co_return activated;
}

// Defaults {a:1, b:2} with active {b:3, c:4} give {a:1, b:3, c:4}; a fetched set shows only after
// ActivateAsync.
std::map<std::string, std::string> RemoteConfigService::GetAllValues() const {
    std::map<std::string, std::string> values = _state->defaults;
    for (const auto& [key, text] : _state->active) {
        values.insert_or_assign(key, text);
    }
    return values;
}

}  // namespace platform
