// One typed remote value: a key and its value, as held in a storage's value set.
//
// BoolElement, IntElement, FloatElement and StringElement are the four kinds; kinds never mix (an int
// key is not readable as a float). Elements are plain value records, copied freely.
#pragma once

#include <string>
#include <string_view>
#include <utility>

#include "app/remote_configs/RemoteConfigValueParser.h"

namespace Quenby::RemoteConfigs {

template <class T>
class RemoteConfigElement {
public:
    using ValueType = T;

    RemoteConfigElement() = default;
    RemoteConfigElement(std::string key, T value) : _key(std::move(key)), _value(std::move(value)) {}

    // Parses text by the kind's rules; a failed parse (logged) leaves the kind's zero value.
    static RemoteConfigElement FromText(std::string key, std::string_view text) {
        RemoteConfigElement element(std::move(key), T{});
        (void)element.TrySetValue(text);
        return element;
    }

    [[nodiscard]] const std::string& Key() const { return _key; }
    [[nodiscard]] const T& Value() const { return _value; }
    void SetValue(T value) { _value = std::move(value); }

    // Parses and sets; on failure the value stays and false is returned (the parser logs why).
    [[nodiscard]] bool TrySetValue(std::string_view text) {
        T parsed{};
        if (!RemoteConfigValueParser::TryParse(text, parsed)) {
            return false;
        }
        _value = std::move(parsed);
        return true;
    }

    friend bool operator==(const RemoteConfigElement&, const RemoteConfigElement&) = default;

private:
    std::string _key;
    T _value{};
};

using BoolElement = RemoteConfigElement<bool>;
using IntElement = RemoteConfigElement<int>;
using FloatElement = RemoteConfigElement<float>;
using StringElement = RemoteConfigElement<std::string>;

}  // namespace Quenby::RemoteConfigs
