// Reused owner lists for the domination rows' sort, so a refresh on every capture allocates no list
// once warmed up. A lease takes a list and gives it back, emptied, when it goes out of scope (also
// when an error leaves the refresh). Main thread.
#pragma once

#include <utility>
#include <vector>

#include "app/types/PlayerType.h"
#include "app/types/PlayerTypeExtensions.h"

namespace brevok::App::DailyOperations::UI {

class OwnerListPool final {
public:
    using OwnerList = std::vector<app::PlayerType>;

    class Lease final {
    public:
        explicit Lease(OwnerListPool& pool) : _pool(pool), _list(pool.Take()) {}
        ~Lease() { _pool.Return(std::move(_list)); }
        Lease(const Lease&) = delete;
        Lease& operator=(const Lease&) = delete;

        [[nodiscard]] OwnerList& List() { return _list; }

    private:
        OwnerListPool& _pool;
        OwnerList _list;
    };

    // A free list, or a new one with room for every owner.
    [[nodiscard]] OwnerList Take() {
        if (_free.empty()) {
            OwnerList list;
            list.reserve(app::PlayerTypeExtensions::PLAYERS_COUNT);
            return list;
        }
        OwnerList list = std::move(_free.back());
        _free.pop_back();
        return list;
    }

    // Empties the list and keeps it for the next Take.
    void Return(OwnerList list) {
        list.clear();
        _free.push_back(std::move(list));
    }

    // The lists waiting to be taken.
    [[nodiscard]] int FreeCount() const { return static_cast<int>(_free.size()); }

private:
    std::vector<OwnerList> _free;
};

}  // namespace brevok::App::DailyOperations::UI
