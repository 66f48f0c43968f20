/*
 * Guards and runs the nlohmann parser for JSON texts. Read and TryRead both scan the bracket depth
 * first and parse only a text that passes; TryParse adds a logged warning to TryRead, and
 * TryParseFile loads a file and hands its text to TryParse. No state is shared between calls.
 */
#include "platform/store/Json.h"

#include <fmt/core.h>

#include <algorithm>
#include <fstream>
#include <sstream>

#include "platform/core/Log.h"

namespace platform {
// Bracket depth outside strings and comments; a malformed text gets a wrong answer here but fails
// to parse anyway. Comments are skipped even where they are refused: such a text fails to parse.
bool Json::NestsDeeperThan(std::string_view text, int limit) {
    int depth = 0;
    bool inString = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (inString) {
            if (c == '\\') {
                // Skips the escaped character, so the quote in \" does not end the string.
                ++i;
            } else if (c == '"') {
                inString = false;
            }
        } else if (c == '"') {
            inString = true;
        } else if (c == '/' && i + 1 < text.size() && text[i + 1] == '/') {
            // Lands on the line break, or on the end of the text when the comment is the last
            // line; the loop's ++i then steps past it.
            i = std::min(text.find_first_of("\n\r", i), text.size());
        } else if (c == '/' && i + 1 < text.size() && text[i + 1] == '*') {
            const std::size_t end = text.find("*/", i + 2);
            i = end == std::string_view::npos ? text.size() : end + 1;
        } else if (c == '[' || c == '{') {
            // With limit 1, "[[1]]" reaches depth 2 at the second bracket and is refused there,
            // without reading the rest.
            if (++depth > limit) {
                return true;
            }
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
    return false;
}

// With exceptions turned off, parse returns a discarded value for bad text, so both kinds of
// failure look the same to the caller.
template <class TJson>
TJson Json::Read(std::string_view text, JsonComments comments) {
    if (NestsDeeperThan(text, MaxDepth)) {
        return TJson(TJson::value_t::discarded);
    }
    return TJson::parse(text, nullptr, false, comments == JsonComments::Allowed);
}

template <class TJson>
bool Json::TryRead(std::string_view text, TJson& out, std::string& reason, JsonComments comments) {
    if (NestsDeeperThan(text, MaxDepth)) {
        reason = fmt::format("nested deeper than {} levels", MaxDepth);
        return false;
    }
    try {
        // parse throws before the assignment happens, which is what keeps out unchanged on
        // failure.
        out = TJson::parse(text, nullptr, true, comments == JsonComments::Allowed);
        return true;
    } catch (const std::exception& error) {
        reason = error.what();
        return false;
    }
}

// The template bodies live in this file, so only the types instantiated here link; another JSON
// type needs its own lines here and in the header.
template nlohmann::json Json::Read<nlohmann::json>(std::string_view, JsonComments);
template nlohmann::ordered_json Json::Read<nlohmann::ordered_json>(std::string_view, JsonComments);
template bool Json::TryRead<nlohmann::json>(std::string_view, nlohmann::json&, std::string&, JsonComments);
template bool Json::TryRead<nlohmann::ordered_json>(std::string_view, nlohmann::ordered_json&, std::string&,
                                                    JsonComments);

bool Json::TryParse(std::string_view text, nlohmann::json& out, std::string_view source) {
    std::string reason;
    if (!TryRead(text, out, reason)) {
        detail::ReportJsonFailure("TryParse", source, reason);
        return false;
    }
    return true;
}

bool Json::TryParseFile(const std::string& path, nlohmann::json& out) {
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        detail::ReportJsonFailure("TryParseFile", path, "cannot be read");
        return false;
    }
    std::stringstream text;
    // An empty file gives an empty text, which does not parse and so is reported as a failure too.
    text << file.rdbuf();
    return TryParse(text.str(), out, path);
}

void detail::ReportJsonFailure(std::string_view method, std::string_view source, std::string_view reason) {
    Log::Warning("Json", method, fmt::format("{}: {}", source, reason));
}

}  // namespace platform
