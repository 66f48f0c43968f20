// What every local SDK stand-in shares: the start handshake, controllable failures and the
// JSON-lines file that mirrors what the SDK received.
//
// Start reports on the frame loop (Update phase) once the start delay of real time has passed; a
// stand-in set to fail its start reports false. Before a successful start every call is refused.
// FailNextSends / SetFailAllSends make calls refuse, the way a real SDK drops a call it cannot take;
// a refused call writes nothing and returns false. Every accepted call is one line in
// "<data folder>/<file name>": {"seq":n,"t":seconds,"sdk":name,"type":kind,...}; the file is rotated
// to "<file name>.1" past maxFileBytes. Values under receipt, token, signature or transaction keys are
// written as "redacted". Main thread only; a stand-in lives as long as its owner (the app container)
// and must go before the frame loop it was given.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/loop/FrameLoop.h"
#include "platform/sdk/detail/JsonLineWriter.h"
#include "platform/sdk/detail/JsonLinesFile.h"

namespace platform {

struct SdkStandInOptions {
    std::filesystem::path folder;         // the data folder; empty: no file is written
    std::size_t maxFileBytes = 1u << 20;  // rotate past this size
    double startDelaySeconds = 0.0;       // real time from Start to its report
    bool failStart = false;               // the start reports failure
    std::size_t keepLines = 0;            // last lines kept in memory (tests, developer panel)
};

class SdkStandIn {
public:
    SdkStandIn(FrameLoop& loop, std::string_view name, std::string_view fileName, SdkStandInOptions options);
    virtual ~SdkStandIn();
    SdkStandIn(const SdkStandIn&) = delete;
    SdkStandIn& operator=(const SdkStandIn&) = delete;

    // Starts the SDK; onStarted(success) runs on the frame loop when the start ends. Calls after the
    // first only add their callback (or run it at once when the start has already ended).
    void Start(std::function<void(bool)> onStarted = {});
    [[nodiscard]] bool IsStarted() const { return _state == State::Started; }
    [[nodiscard]] bool HasStartEnded() const { return _state == State::Started || _state == State::Failed; }

    // The next count calls are refused.
    void FailNextSends(int count) { _failNext = count < 0 ? 0 : count; }
    // Every call is refused until switched back.
    void SetFailAllSends(bool fail) { _failAll = fail; }

    [[nodiscard]] std::uint64_t AcceptedCount() const { return _accepted; }
    [[nodiscard]] std::uint64_t RefusedCount() const { return _refused; }
    // The last keepLines accepted lines, oldest first.
    [[nodiscard]] const std::vector<std::string>& Lines() const { return _lines; }
    // The JSON-lines file; empty when no folder was given.
    [[nodiscard]] std::filesystem::path FilePath() const;
    [[nodiscard]] std::string_view Name() const { return _name; }

protected:
    // Begins the line of one call of the given kind, or returns nullptr when the call is refused.
    detail::JsonLineWriter* BeginCall(std::string_view type);
    // Writes the line begun by BeginCall; always true (the call was accepted).
    bool EndCall();
    // Runs after a successful start, before the start callbacks.
    virtual void OnStarted() {}
    // Queues run for delaySeconds of real time from now, as an SDK answers later on its own thread;
    // RunDueCalls runs it.
    void Schedule(double delaySeconds, std::function<void()> run);
    // Runs the queued calls now due, in the order they were queued; calls they queue wait for a
    // later frame.
    void RunDueCalls();
    [[nodiscard]] FrameLoop& Loop() { return _loop; }

private:
    enum class State { Idle, Starting, Started, Failed };

    void Poll();
    void Finish();

    struct QueuedCall {
        double due = 0.0;
        std::function<void()> run;
    };

    FrameLoop& _loop;
    std::vector<QueuedCall> _queued;
    std::string _name;
    SdkStandInOptions _options;
    std::unique_ptr<detail::JsonLinesFile> _file;
    detail::JsonLineWriter _writer;
    std::vector<std::function<void(bool)>> _waiting;
    std::vector<std::string> _lines;
    LoopCallbackId _poll = 0;
    double _startAt = 0.0;
    State _state = State::Idle;
    int _failNext = 0;
    bool _failAll = false;
    std::uint64_t _sequence = 0;
    std::uint64_t _accepted = 0;
    std::uint64_t _refused = 0;
};

}  // namespace platform
