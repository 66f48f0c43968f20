#include "platform/store/Json.h"

#include <fmt/core.h>

#include <fstream>
#include <sstream>

#include "platform/core/Log.h"

namespace platform {
// Bracket depth outside strings; a malformed text gets a wrong answer here but fails to parse anyway.
bool Json::NestsDeeperThan(std::string_view text, int limit) {
    int depth = 0;
    bool inString = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (inString) {
            if (c == '\\') {
                ++i;
            } else if (c == '"') {
                inString = false;
            }
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            if (++depth > limit) {
                return true;
            }
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
    return false;
}

bool Json::TryParse(std::string_view text, nlohmann::json& out, std::string_view source) {
    if (NestsDeeperThan(text, MaxDepth)) {
        detail::ReportJsonFailure("TryParse", source, fmt::format("nested deeper than {} levels", MaxDepth));
        return false;
    }
    try {
        out = nlohmann::json::parse(text);
        return true;
    } catch (const std::exception& error) {
        detail::ReportJsonFailure("TryParse", source, error.what());
        return false;
    }
}

bool Json::TryParseFile(const std::string& path, nlohmann::json& out) {
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        detail::ReportJsonFailure("TryParseFile", path, "cannot be read");
        return false;
    }
    std::stringstream text;
    text << file.rdbuf();
    return TryParse(text.str(), out, path);
}

void detail::ReportJsonFailure(std::string_view method, std::string_view source, std::string_view reason) {
    Log::Warning("Json", method, fmt::format("{}: {}", source, reason));
}

}  // namespace platform
