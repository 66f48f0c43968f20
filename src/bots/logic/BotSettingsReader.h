// Reads the version settings of a bot preset (the "settings" record of presets.json): numbers,
// ranges, switches and command kinds under a known set of keys. A value of the wrong shape keeps
// its default and is logged with the preset and its place; a key nobody asked for is logged when
// the record is closed.
#pragma once

#include <set>
#include <string>

#include <glm/vec2.hpp>
#include <nlohmann/json_fwd.hpp>

#include "bots/commands/ECommandType.h"

namespace brevok::Bots {

class BotSettingsReader {
public:
    // record may be null (every value keeps its default).
    BotSettingsReader(const nlohmann::json* record, std::string where);
    BotSettingsReader(const BotSettingsReader&) = delete;
    BotSettingsReader& operator=(const BotSettingsReader&) = delete;
    // Logs the keys no one read.
    ~BotSettingsReader();

    void Float(const char* key, float& out);
    void Int(const char* key, int& out);
    // As Int; a value above most is logged and most used.
    void IntAtMost(const char* key, int& out, int most);
    void Bool(const char* key, bool& out);
    void String(const char* key, std::string& out);
    // [minimum, maximum]; a single number stands for both.
    void Range(const char* key, glm::vec2& out);
    void IntRange(const char* key, glm::ivec2& out);
    // The nested record under key; null when absent (or not a record, which is logged).
    [[nodiscard]] const nlohmann::json* Record(const char* key);
    // The array under key; null when absent (or not an array, which is logged).
    [[nodiscard]] const nlohmann::json* Array(const char* key);
    [[nodiscard]] const std::string& Where() const { return _where; }

    // The kind named by text ("Wait", "Attack_Neutral", ...); false for an unknown name.
    [[nodiscard]] static bool TryParseCommandType(const std::string& text, ECommandType& type);

private:
    const nlohmann::json* Find(const char* key);
    void Problem(const char* key, const std::string& text) const;

    const nlohmann::json* _record;
    std::string _where;
    std::set<std::string> _read;
};

}  // namespace brevok::Bots
