// The base of every skin: a unique id, group tags for filters and its kind. Skins are immutable
// content owned by the skins collection, except for the balance values the sheet replaces.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Quenby::SkinSystem {

enum class SkinType { Fighter = 0, Building = 1, Color = 2, Style = 3, Leader = 4 };

class SkinTypeExtensions {
public:
    static constexpr SkinType All[] = {SkinType::Fighter, SkinType::Building, SkinType::Color,
                                       SkinType::Style, SkinType::Leader};
    // "Fighter", "Building" ...
    [[nodiscard]] static std::string_view MemberName(SkinType type);
    [[nodiscard]] static bool TryParse(std::string_view name, SkinType& type);
};

class Skin {
public:
    Skin(std::string id, std::vector<std::string> groups) : _id(std::move(id)), _groups(std::move(groups)) {}
    virtual ~Skin() = default;
    Skin(const Skin&) = delete;
    Skin& operator=(const Skin&) = delete;

    [[nodiscard]] virtual SkinType GetSkinType() const = 0;
    [[nodiscard]] const std::string& Id() const { return _id; }
    [[nodiscard]] const std::vector<std::string>& Groups() const { return _groups; }
    // "<id>_<Type>" (knight_Fighter).
    [[nodiscard]] std::string IdPretty() const;
    // "<type>/<id>" in lower case (fighter/knight).
    [[nodiscard]] std::string EventId() const;
    // False for no groups; else whether a group equals group exactly.
    [[nodiscard]] bool ContainsGroup(std::string_view group) const;

private:
    std::string _id;
    std::vector<std::string> _groups;
};

}  // namespace Quenby::SkinSystem
