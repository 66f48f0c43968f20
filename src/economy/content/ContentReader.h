// Reads one content record (a JSON object of a config file) member by member: each Read takes a
// member of the right type into a field that keeps its default otherwise; an ill-typed member is
// logged "<Class>->Load: <source>: ..." and skipped, and Finish logs every member nobody asked for.
// Used by the economy's and the skins' config loaders. Main thread or any, no shared state.
#pragma once

#include <set>
#include <string>
#include <string_view>
#include <type_traits>

#include <nlohmann/json.hpp>

namespace brevok::Content {

class ContentReader {
public:
    // An object that is not a JSON object is logged once and reads as empty.
    ContentReader(const nlohmann::ordered_json& json, std::string className, std::string source);

    [[nodiscard]] bool IsObject() const { return _json.is_object(); }
    [[nodiscard]] const std::string& Source() const { return _source; }

    // Reads a bool, an int, a float or a text; true when the member was there and taken.
    template <class T>
    bool Read(std::string_view name, T& field) {
        const nlohmann::ordered_json* value = Find(name);
        if (value == nullptr) {
            return false;
        }
        bool fits = false;
        if constexpr (std::is_same_v<T, bool>) {
            fits = value->is_boolean();
        } else if constexpr (std::is_integral_v<T>) {
            fits = value->is_number_integer();
        } else if constexpr (std::is_floating_point_v<T>) {
            fits = value->is_number();
        } else {
            fits = value->is_string();
        }
        if (!fits) {
            Warn("'" + std::string(name) + "' has the wrong type; default kept");
            return false;
        }
        field = value->get<T>();
        return true;
    }

    // The member (marked as read), or nullptr when absent.
    [[nodiscard]] const nlohmann::ordered_json* Find(std::string_view name);
    // Logs a problem of this record with its source.
    void Warn(const std::string& text) const;
    // Logs every member that was never asked for.
    void Finish();

private:
    const nlohmann::ordered_json& _json;
    std::string _className;
    std::string _source;
    std::set<std::string, std::less<>> _read;
};

}  // namespace brevok::Content
