#include "platform/sdk/SdkStandIn.h"

#include <utility>

namespace platform {

SdkStandIn::SdkStandIn(FrameLoop& loop, std::string_view name, std::string_view fileName,
                       SdkStandInOptions options)
    : _loop(loop), _name(name), _options(std::move(options)) {
    if (!_options.folder.empty()) {
        _file = std::make_unique<detail::JsonLinesFile>(_options.folder / std::string(fileName),
                                                        _options.maxFileBytes);
    }
}

SdkStandIn::~SdkStandIn() {
    if (_poll != 0) {
        _loop.Remove(_poll);
    }
}

std::filesystem::path SdkStandIn::FilePath() const {
    return _file ? _file->Path() : std::filesystem::path();
}

void SdkStandIn::Start(std::function<void(bool)> onStarted) {
    if (HasStartEnded()) {
        if (onStarted) {
            onStarted(IsStarted());
        }
        return;
    }
    if (onStarted) {
        _waiting.push_back(std::move(onStarted));
    }
    if (_state == State::Starting) {
        return;
    }
    _state = State::Starting;
    _startAt = _loop.GetClock().RealtimeSinceStartup() + _options.startDelaySeconds;
    _poll = _loop.Add(FramePhase::Update, [this] { Poll(); });
}

void SdkStandIn::Poll() {
    // The small tolerance keeps floating-point rounding from costing an extra frame.
    if (_loop.GetClock().RealtimeSinceStartup() + 1e-9 < _startAt) {
        return;
    }
    _loop.Remove(_poll);
    // Zero means nothing is registered, so neither the destructor nor a later step removes the id
    // twice.
    _poll = 0;
    Finish();
}

void SdkStandIn::Finish() {
    _state = _options.failStart ? State::Failed : State::Started;
    if (IsStarted()) {
        OnStarted();
    }
    std::vector<std::function<void(bool)>> waiting = std::move(_waiting);
    _waiting.clear();
    for (auto& callback : waiting) {
        callback(IsStarted());
    }
}

detail::JsonLineWriter* SdkStandIn::BeginCall(std::string_view type) {
    if (_state != State::Started || _failAll || _failNext > 0) {
        // Only calls made after a successful start use up the count: after FailNextSends(2), a
        // call refused before the start leaves it at 2.
        if (_failNext > 0 && _state == State::Started) {
            --_failNext;
        }
        ++_refused;
        return nullptr;
    }
    _writer.Begin();
    _writer.Key("seq");
    // Raised for accepted calls only, so refusals leave no gaps in the numbering.
    _writer.Int(static_cast<std::int64_t>(++_sequence));
    _writer.Key("t");
    _writer.Double(_loop.GetClock().RealtimeSinceStartup());
    _writer.Key("sdk");
    _writer.String(_name);
    _writer.Key("type");
    _writer.String(type);
    return &_writer;
}

bool SdkStandIn::EndCall() {
    std::string_view line = _writer.End();
    if (_file) {
        _file->Append(line);
    }
    if (_options.keepLines > 0) {
        if (_lines.size() < _options.keepLines) {
            _lines.emplace_back(line);
        } else {
            // Oldest first: rotate the kept lines by one, reusing their buffers.
            for (std::size_t i = 1; i < _lines.size(); ++i) {
                // With three lines kept, a b c becomes b c a, then the new line overwrites a.
                std::swap(_lines[i - 1], _lines[i]);
            }
            _lines.back().assign(line);
        }
    }
    ++_accepted;
    return true;
}

void SdkStandIn::Schedule(double delaySeconds, std::function<void()> run) {
    _queued.push_back({_loop.GetClock().RealtimeSinceStartup() + delaySeconds, std::move(run)});
}

void SdkStandIn::RunDueCalls() {
    const double now = _loop.GetClock().RealtimeSinceStartup();
    // Due calls leave the queue before any runs, since a call may Schedule another and change
    // _queued.
    std::vector<QueuedCall> due;
    for (auto it = _queued.begin(); it != _queued.end();) {
        if (it->due <= now + 1e-9) {
            due.push_back(std::move(*it));
            it = _queued.erase(it);
        } else {
            ++it;
        }
    }
    // Nothing of this object is touched once the calls run: one of them may end it.
    for (QueuedCall& call : due) {
        call.run();
    }
}

}  // namespace platform
