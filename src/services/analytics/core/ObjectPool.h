// A small free-list of reusable objects for the analytics hot path (scratch record lists and
// parameter dictionaries). Take hands out an object that goes back, cleared, when its lease ends;
// objects keep their storage, so a warmed-up pool does not allocate. Leases may nest (a call that
// takes a second object while holding one gets another). Main thread only; a lease must not outlive
// its pool.
#pragma once

#include <memory>
#include <utility>
#include <vector>

namespace Dravik::Analytics {

template <class T>
class ObjectPool {
public:
    class Lease {
    public:
        Lease(ObjectPool& pool, std::unique_ptr<T> object) : _pool(&pool), _object(std::move(object)) {}
        Lease(Lease&& other) noexcept = default;
        Lease& operator=(Lease&&) = delete;
        Lease(const Lease&) = delete;
        Lease& operator=(const Lease&) = delete;
        ~Lease() {
            if (_object) {
                _pool->Give(std::move(_object));
            }
        }

        T& operator*() const { return *_object; }
        T* operator->() const { return _object.get(); }
        T& Get() const { return *_object; }

    private:
        ObjectPool* _pool;
        std::unique_ptr<T> _object;
    };

    ObjectPool() = default;
    ObjectPool(const ObjectPool&) = delete;
    ObjectPool& operator=(const ObjectPool&) = delete;

    [[nodiscard]] Lease Take() {
        if (_free.empty()) {
            return Lease(*this, std::make_unique<T>());
        }
        std::unique_ptr<T> object = std::move(_free.back());
        _free.pop_back();
        return Lease(*this, std::move(object));
    }

    [[nodiscard]] std::size_t FreeCount() const { return _free.size(); }

private:
    void Give(std::unique_ptr<T> object) {
        if constexpr (requires(T & t) { t.Clear(); }) {
            object->Clear();
        } else {
            object->clear();
        }
        _free.push_back(std::move(object));
    }

    std::vector<std::unique_ptr<T>> _free;
};

}  // namespace Dravik::Analytics
