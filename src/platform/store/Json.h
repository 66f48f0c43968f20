// JSON of plain records over nlohmann-json, with failures as results instead of exceptions.
//
// A text that does not parse, nests deeper than MaxDepth, or does not convert to the record is a
// reported failure: false, a warning "Json-><Method>: <source>: <reason>", and the out value left
// as it was, so the caller keeps (or resets to) its default. Records convert through their own
// to_json/from_json (or the NLOHMANN_DEFINE_TYPE_* macros). Any thread.
#pragma once

#include <exception>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace platform {
namespace detail {
void ReportJsonFailure(std::string_view method, std::string_view source, std::string_view reason);
}  // namespace detail

class Json {
public:
    // Deeper nesting is refused: nothing we save nests like that, and copying or printing such a
    // value would overflow the stack.
    static constexpr int MaxDepth = 256;

    // True when text nests arrays and objects deeper than limit (brackets inside strings do not
    // count). Every parse of outside text checks this first: nlohmann's copy, dump and conversions
    // recurse once per level.
    [[nodiscard]] static bool NestsDeeperThan(std::string_view text, int limit = MaxDepth);

    // Parses text into out; source names the text (file, key) in the log.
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

}  // namespace platform
