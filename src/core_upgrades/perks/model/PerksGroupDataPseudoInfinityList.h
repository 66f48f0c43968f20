// The perk tree as the read-only list the perks screen scrolls: MAX_COUNT items, item 0 the top
// row (row MAX_COUNT - 1), the last item row 0. No row is stored: each read builds the row anew
// from the current levels, so reading never sees stale data and the list holds nothing. It cannot
// be changed (it has no mutators). One per app; main thread.
#pragma once

#include <cstddef>
#include <iterator>

#include "core_upgrades/perks/model/PerksGroupData.h"
#include "platform/di/Inject.h"

namespace brevok::CoreUpgrades::Perks {

class PerksFactory;

class PerksGroupDataPseudoInfinityList final {
public:
    // Walks items 0 to Count() - 1, building each as it is read.
    class Iterator {
    public:
        using iterator_category = std::input_iterator_tag;
        using value_type = PerksGroupData;
        using difference_type = std::ptrdiff_t;
        using pointer = void;
        using reference = PerksGroupData;

        Iterator(const PerksGroupDataPseudoInfinityList& list, int item) : _list(&list), _item(item) {}
        [[nodiscard]] PerksGroupData operator*() const { return _list->Get(_item); }
        Iterator& operator++() {
            ++_item;
            return *this;
        }
        Iterator operator++(int) {
            Iterator before = *this;
            ++_item;
            return before;
        }
        [[nodiscard]] bool operator==(const Iterator& other) const { return _item == other._item; }

    private:
        const PerksGroupDataPseudoInfinityList* _list;
        int _item;
    };

    using Inject = platform::di::Inject<PerksFactory&>;
    explicit PerksGroupDataPseudoInfinityList(PerksFactory& factory) : _factory(factory) {}
    PerksGroupDataPseudoInfinityList(const PerksGroupDataPseudoInfinityList&) = delete;
    PerksGroupDataPseudoInfinityList& operator=(const PerksGroupDataPseudoInfinityList&) = delete;

    [[nodiscard]] int Count() const;
    [[nodiscard]] static constexpr bool IsReadOnly() { return true; }
    // The row of list item (0 = top); item must be in [0, Count()).
    [[nodiscard]] PerksGroupData Get(int item) const;
    [[nodiscard]] PerksGroupData operator[](int item) const { return Get(item); }
    // The same, written over row.
    void Fill(int item, PerksGroupData& row) const;

    [[nodiscard]] Iterator begin() const { return {*this, 0}; }
    [[nodiscard]] Iterator end() const { return {*this, Count()}; }

private:
    PerksFactory& _factory;
};

}  // namespace brevok::CoreUpgrades::Perks
