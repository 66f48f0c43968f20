// JSON of plain records over nlohmann-json, with failures as results instead of exceptions.
//
// Every JSON text from outside the program (saved records, remote values, SDK data, asset files)
// is read here, so one nesting limit holds for all of it. A text that does not parse, nests deeper
// than MaxDepth, or does not convert to the record is a failure: Read gives a discarded value,
// TryRead false and the reason, and TryParse and FromJson false and a warning
// "Json-><Method>: <source>: <reason>"; out values are left as they were, so the caller keeps (or
// resets to) its default. Records convert through their own to_json/from_json (or the
// NLOHMANN_DEFINE_TYPE_* macros). Any thread.
#pragma once

#include <exception>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace platform {
namespace detail {
void ReportJsonFailure(std::string_view method, std::string_view source, std::string_view reason);
}  // namespace detail

// Whether // and /* */ comments may appear in a text: shipped asset files may hold them, saved
// records and remote values never do.
enum class JsonComments { Refused, Allowed };

class Json {
public:
    // Deeper nesting is refused: nothing we save nests like that, and copying or printing such a
    // value would overflow the stack.
    static constexpr int MaxDepth = 256;

    // True when text nests arrays and objects deeper than limit (brackets inside strings and
    // comments do not count). Every read checks this first: nlohmann's copy, dump and conversions
    // recurse once per level.
    [[nodiscard]] static bool NestsDeeperThan(std::string_view text, int limit = MaxDepth);

    // The value of text (TJson is nlohmann::json or nlohmann::ordered_json, which keeps the keys'
    // order), or a discarded value (is_discarded()) when it does not parse or nests too deeply.
    // Logs nothing: the caller reports the failure its own way.
    template <class TJson = nlohmann::json>
    [[nodiscard]] static TJson Read(std::string_view text, JsonComments comments = JsonComments::Refused);

    // Parses text into out, or returns false with why in reason and out left as it was. Logs nothing.
    template <class TJson>
    [[nodiscard]] static bool TryRead(std::string_view text, TJson& out, std::string& reason,
                                      JsonComments comments = JsonComments::Refused);

    // Parses text into out, or logs why with source (file, key) and returns false.
    [[nodiscard]] static bool TryParse(std::string_view text, nlohmann::json& out, std::string_view source);

    // Reads and parses the file at path; a missing or unreadable file is logged with its path like
    // a parse error, and out is left as it was.
    [[nodiscard]] static bool TryParseFile(const std::string& path, nlohmann::json& out);

    // Parses text and converts it to T; a conversion failure (missing key, wrong type) is a failure
    // like a parse error. T must be default-constructible.
    template <class T>
    [[nodiscard]] static bool FromJson(std::string_view text, T& out, std::string_view source) {
        nlohmann::json parsed;
        if (!TryParse(text, parsed, source)) {
            return false;
        }
        try {
            T value{};
            parsed.get_to(value);
            out = std::move(value);
            return true;
        } catch (const std::exception& error) {
            detail::ReportJsonFailure("FromJson", source, error.what());
            return false;
        }
    }

    // The compact JSON text of value; bytes that are not UTF-8 in its strings become U+FFFD.
    template <class T>
    [[nodiscard]] static std::string ToJson(const T& value) {
        return nlohmann::json(value).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    }
};

extern template nlohmann::json Json::Read<nlohmann::json>(std::string_view, JsonComments);
extern template nlohmann::ordered_json Json::Read<nlohmann::ordered_json>(std::string_view, JsonComments);
extern template bool Json::TryRead<nlohmann::json>(std::string_view, nlohmann::json&, std::string&, JsonComments);
extern template bool Json::TryRead<nlohmann::ordered_json>(std::string_view, nlohmann::ordered_json&, std::string&,
                                                           JsonComments);

}  // namespace platform
