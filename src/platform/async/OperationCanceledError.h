// The error a canceled task or awaitable ends with. Awaiting a canceled task
// throws it; a task body that lets it escape ends canceled, not faulted.
#pragma once

#include <exception>

namespace platform {

class OperationCanceledError : public std::exception {
public:
    [[nodiscard]] const char* what() const noexcept override { return "the operation was canceled"; }
};

}  // namespace platform
