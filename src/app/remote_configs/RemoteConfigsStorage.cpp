/*
 * Looks up and changes the values of one storage set, which keeps a separate element array for
 * bool, int, float and string. The getters and both overlays go through FindFirst, so where an
 * array repeats a key, the earliest element is the one that counts. Both SetValues overloads write
 * into elements already declared and add none, so the set keeps its shape. TryGetValues goes the
 * other way and gathers the four arrays into one map.
 */
#include "app/remote_configs/RemoteConfigsStorage.h"

#include "platform/core/Log.h"

namespace Quenby::RemoteConfigs {
namespace {

template <class Element>
const Element* FindFirst(const std::vector<Element>& elements, std::string_view key) {
    for (const Element& element : elements) {
        if (element.Key() == key) {
            return &element;
        }
    }
    return nullptr;
}

template <class Element>
Element* FindFirst(std::vector<Element>& elements, std::string_view key) {
    for (Element& element : elements) {
        if (element.Key() == key) {
            return &element;
        }
    }
    return nullptr;
}

// Source order decides between repeats: with a=1 then a=2 in source, the target's first a is set
// to 1, then to 2, and stays at 2. Target is scanned again for each source element, so the cost
// grows with the product of the two sizes.
template <class Element>
void Overlay(std::vector<Element>& target, const std::vector<Element>& source) {
    for (const Element& given : source) {
        if (Element* declared = FindFirst(target, given.Key())) {
            declared->SetValue(given.Value());
        }
    }
}

template <class Element>
void OverlayTexts(std::vector<Element>& target, const RemoteConfigTexts& texts) {
    for (Element& element : target) {
        auto found = texts.find(element.Key());
        // Comparing addresses tells the first element of a repeated key from the later ones. For
        // keys a, b, a the third element finds the first one instead of itself and is skipped.
        if (found == texts.end() || FindFirst(target, element.Key()) != &element) {
            continue;
        }
        if (!element.TrySetValue(found->second)) {
            platform::Log::Warning("RemoteConfigsStorage", "SetValues",
                                   "Failed to set " + element.Key() + ". Incorrect value " + found->second);
        }
    }
}

// emplace leaves an existing entry alone and reports false, which is how a duplicate is noticed.
// The variant is built from the element's own value type, so it holds the alternative of that
// kind.
template <class Element>
bool AddValues(const std::vector<Element>& elements, RemoteConfigValues& values, std::string* duplicateKey) {
    for (const Element& element : elements) {
        if (!values.emplace(element.Key(), RemoteConfigValue(element.Value())).second) {
            if (duplicateKey != nullptr) {
                *duplicateKey = element.Key();
            }
            return false;
        }
    }
    return true;
}

// Compares position by position, so a, b against b, a is a mismatch although both hold the same
// keys.
template <class Element>
bool SameKeys(const std::vector<Element>& a, const std::vector<Element>& b) {
    if (a.size() != b.size()) {
        return false;
    }
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (a[i].Key() != b[i].Key()) {
            return false;
        }
    }
    return true;
}

}  // namespace

bool RemoteConfigsStorage::HasBool(std::string_view key) const {
    return FindFirst(BoolElements, key) != nullptr;
}
bool RemoteConfigsStorage::HasInt(std::string_view key) const {
    return FindFirst(IntElements, key) != nullptr;
}
bool RemoteConfigsStorage::HasFloat(std::string_view key) const {
    return FindFirst(FloatElements, key) != nullptr;
}
bool RemoteConfigsStorage::HasString(std::string_view key) const {
    return FindFirst(StringElements, key) != nullptr;
}

bool RemoteConfigsStorage::GetBool(std::string_view key, bool defaultValue) const {
    const BoolElement* element = FindFirst(BoolElements, key);
    return element != nullptr ? element->Value() : defaultValue;
}

int RemoteConfigsStorage::GetInt(std::string_view key, int defaultValue) const {
    const IntElement* element = FindFirst(IntElements, key);
    return element != nullptr ? element->Value() : defaultValue;
}

float RemoteConfigsStorage::GetFloat(std::string_view key, float defaultValue) const {
    const FloatElement* element = FindFirst(FloatElements, key);
    return element != nullptr ? element->Value() : defaultValue;
}

// Returns a text of its own, so the result stays valid after the set changes or the buffer behind
// defaultValue goes away.
std::string RemoteConfigsStorage::GetString(std::string_view key, std::string_view defaultValue) const {
    const StringElement* element = FindFirst(StringElements, key);
    return element != nullptr ? element->Value() : std::string(defaultValue);
}

void RemoteConfigsStorage::SetValues(const RemoteConfigsStorage& other) {
    Overlay(BoolElements, other.BoolElements);
    Overlay(IntElements, other.IntElements);
    Overlay(FloatElements, other.FloatElements);
    Overlay(StringElements, other.StringElements);
}

void RemoteConfigsStorage::SetValues(const RemoteConfigTexts& texts) {
    OverlayTexts(BoolElements, texts);
    OverlayTexts(IntElements, texts);
    OverlayTexts(FloatElements, texts);
    OverlayTexts(StringElements, texts);
}

// All four kinds go into the same map, so a key used for both a bool and an int is a duplicate:
// the bool is added, the int fails, and the floats and strings are not visited. The map need not
// be empty on entry, so several storages can be collected into one.
bool RemoteConfigsStorage::TryGetValues(RemoteConfigValues& values, std::string* duplicateKey) const {
    return AddValues(BoolElements, values, duplicateKey) && AddValues(IntElements, values, duplicateKey) &&
           AddValues(FloatElements, values, duplicateKey) && AddValues(StringElements, values, duplicateKey);
}

bool RemoteConfigsStorage::HasSameShape(const RemoteConfigsStorage& other) const {
    return SameKeys(BoolElements, other.BoolElements) && SameKeys(IntElements, other.IntElements) &&
           SameKeys(FloatElements, other.FloatElements) && SameKeys(StringElements, other.StringElements);
}

}  // namespace Quenby::RemoteConfigs
