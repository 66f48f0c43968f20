/*
 * Keeps a per-thread linked stack of scopes: a constructor pushes its scope and the destructor
 * restores the one it covered, so scopes must end in reverse order of their creation.
 */
#include "platform/core/RandomScope.h"

namespace platform {
namespace {
thread_local RandomScope* innermost = nullptr;
}  // namespace

RandomScope::RandomScope(Random& random) : _random(&random), _outer(innermost) {
    innermost = this;
}

RandomScope::RandomScope(std::uint64_t seed) : _seed(seed), _outer(innermost) {
    innermost = this;
}

RandomScope::~RandomScope() {
    innermost = _outer;
}

Random* RandomScope::HandedIn() {
    RandomScope* scope = innermost;
    if (scope == nullptr) {
        return nullptr;
    }
    if (scope->_random == nullptr) {
        // Storing the address makes later calls continue this generator's sequence instead of
        // seeding it again.
        scope->_random = &scope->_owned.emplace(scope->_seed);
    }
    return scope->_random;
}

}  // namespace platform
