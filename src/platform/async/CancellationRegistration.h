// A callback registered on a cancellation token. Disposing it (or destroying
// it) guarantees the callback will not run later; after the callback has run
// it does nothing. Move-only; it does not keep the token's source alive.
#pragma once

#include <cstdint>
#include <memory>

namespace platform {

namespace detail {
class CancellationState;
}

class [[nodiscard]] CancellationRegistration {
public:
    CancellationRegistration() = default;
    CancellationRegistration(const CancellationRegistration&) = delete;
    CancellationRegistration& operator=(const CancellationRegistration&) = delete;
    CancellationRegistration(CancellationRegistration&& other) noexcept;
    CancellationRegistration& operator=(CancellationRegistration&& other) noexcept;
    ~CancellationRegistration() { Dispose(); }

    // Unregisters the callback; safe to call more than once.
    void Dispose();

private:
    friend class CancellationToken;
    CancellationRegistration(std::weak_ptr<detail::CancellationState> state, std::uint64_t id)
        : _state(std::move(state)), _id(id) {}

    std::weak_ptr<detail::CancellationState> _state;
    std::uint64_t _id = 0;
};

}  // namespace platform
