// The list of ids a configuration asset offers and checks its references against.
//
// In the running game the list holds NONE alone: collecting the source's real ids through
// the id function is the configuration editor's job, so every id but NONE reads as invalid
// here. The processor owns its list; references from GetIds stay valid until the next
// forced fill. Main thread only.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace app {

template <class TSource>
class IdsInspectorHelpersProcessor {
public:
    static constexpr std::string_view NONE = "[NONE]";

    using IdsGetter = std::function<std::vector<std::string>(const TSource&)>;

    // Keeps the id function for the editor; the list starts empty and unfilled.
    explicit IdsInspectorHelpersProcessor(IdsGetter getIds) : _getIds(std::move(getIds)) {}

    // Refills the list with NONE alone; false (and nothing done) when already filled and not forced.
    bool TryFillIds(bool force = false) {
        if (_isIdsFilled && !force) {
            return false;
        }
        _ids.clear();
        _ids.emplace_back(NONE);
        _isIdsFilled = true;
        return true;
    }

    // The list, filled first if needed.
    [[nodiscard]] const std::vector<std::string>& GetIds() {
        TryFillIds();
        return _ids;
    }

    // True when the list does not hold id.
    [[nodiscard]] bool IsInvalidId(std::string_view id) {
        TryFillIds();
        for (const auto& known : _ids) {
            if (known == id) {
                return false;
            }
        }
        return true;
    }

    // True when any element of ids (a list or an array of texts) is not in the list.
    template <class Range>
    [[nodiscard]] bool HasInvalidIds(const Range& ids) {
        for (const auto& id : ids) {
            if (IsInvalidId(id)) {
                return true;
            }
        }
        return false;
    }

    // "Invalid ids: " followed by the elements not in the list, joined with ", ".
    template <class Range>
    [[nodiscard]] std::string GetInvalidIds(const Range& ids) {
        std::string text = "Invalid ids: ";
        bool first = true;
        for (const auto& id : ids) {
            if (!IsInvalidId(id)) {
                continue;
            }
            if (!first) {
                text += ", ";
            }
            text += id;
            first = false;
        }
        return text;
    }

private:
    IdsGetter _getIds;
    std::vector<std::string> _ids;
    bool _isIdsFilled = false;
};

}  // namespace app
