// The info popup's stats: the number format, the panels an ordinary skin gets and the popup's height
// for them, the leader's figures, and that every role stat, skill and ability of the shipped skins
// has a panel template in the shipped popups.
#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <sstream>

#include "InfoPopupFixture.h"
#include "abilities/skills/SkillConfig.h"
#include "app/balance/EngineSheetLogger.h"
#include "battle/campaign/CampaignSheetTesting.h"
#include "platform/store/Json.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "skins/inventory/info/SkinStatPanels.h"
#include "skins/inventory/info/UIBrevokSkinStatsPanelsFactory.h"
#include "skins/inventory/info/UILeaderStatsWidgets.h"
#include "skins/sheet/SkinsSheetParsingProcessor.h"
#include "skins/skin_system/SkinUpgradeConfig.h"
#include "skins/skin_system/SkinsConfigsCollection.h"
#include "support/LogCapture.h"

namespace brevok::Inventory {
namespace {

// Checks how skin stats become panels, from the text of one number to the templates shipped for
// the whole skin set. The fixture tests give rig skins their stats, open the popup and read the
// panels its factory made, along with the resulting height. The leader test drives a single stat
// widget assembled by hand. The last test opens no popup: it loads the shipped balance sheets and
// compares the types used there with the types named in the template files. Those files are read
// by relative path, so the tests need a working directory that contains assets.
TEST(UIStatWidgetFormatTest, PercentMinus100AndSignShowTheChangeOfAMultiplier) {
    struct Case {
        float value;
        bool percent, minus100, sign;
        const char* shown;
    };
    // With percent and minus100 a multiplier is shown as its change: 1.25 less 1 is 0.25, or +25%.
    // Without percent minus100 has no effect, so 1.5 stays 1.5. Zero gets no sign, and -0.001
    // rounds to 0 rather than -0.
    const Case cases[] = {
        {1.25f, true, true, true, "+25%"},    {0.9f, true, true, true, "-10%"},
        {1.0f, true, true, true, "0%"},       {0.25f, true, false, false, "25%"},
        {1.5f, false, true, false, "1.5"},    {2.0f, false, true, true, "+2"},
        {0.333f, false, true, false, "0.33"}, {-0.001f, false, true, false, "0"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(UIStatWidget::FormatValue(c.value, c.percent, c.minus100, c.sign), c.shown) << c.value;
    }
}

class SkinStatPanelsTest : public inventory_info_testing::InfoPopupFixture {
protected:
    // The panels are made when the popup is shown, so a test sets the skin's stats before calling
    // this. The frames let the popup build and lay itself out before its children and height are
    // read.
    platform::Popup& Open(const char* skinId) {
        Popups().ShowSkinInfoPopup(_rig.Skin(skinId));
        Frame(2);
        return *_spawner.spawned.back().Get();
    }
    // A skill with entries for levels 1 and 3 only. Despite the class name, its panel is looked up
    // under SpeedUpMoveToEnemy.
    static std::shared_ptr<const Skills::SkillConfig> Rush() {
        return std::make_shared<Skills::IncreaseSelfAttackSpeedSkillConfig>(
            Skills::SkillStats({{1, 1.1f, 0.0f, 0.0f}, {3, 1.25f, 0.0f, 0.0f}}));
    }
};

TEST_F(SkinStatPanelsTest, TwoRoleStatsAndOneSkillGiveThreePanelsAndTheirHeightANoStatSkinTheBaseHeight) {
    Skins::BrevokSkin& scout = _rig.Skin("scout");
    // Two role stats here and one skill below should make the three panels.
    scout.SetRoleStats(Skins::RoleStatsContainer(
        {Skins::RoleStatConfig(app::EUpgradeType::Start, Skins::RoleStats({{1, 0.01f}, {2, 0.02f}})),
         Skins::RoleStatConfig(app::EUpgradeType::Spawn, Skins::RoleStats({{1, 0.03f}, {2, 0.05f}}))}));
    scout.SetSkillsBalance(Skills::SkillsConfigsContainer({Rush()}));

    platform::Popup& popup = Open("scout");
    auto* factory = Part<UIBrevokSkinStatsPanelsFactory>(popup, "panel/stats");
    auto* widget = Part<UIBrevokSkinPreviewAndInfoUpgradesWidget>(popup, "panel/stats");
    ASSERT_NE(factory, nullptr);
    EXPECT_EQ(Node(popup, "panel/stats")->ChildCount(), 3);
    const float height = Part<platform::RectTransform>(popup, "panel")->SizeDelta().y;
    // Three panels have two joints between them, and each joint takes one offset off the height.
    // For n panels that is the base plus n heights less n - 1 offsets.
    EXPECT_FLOAT_EQ(
        height, widget->_popupBaseHeight + 3 * widget->_popupUpgradeHeight - 2 * widget->_popupUpgradeOffset);
    // Checked by type as well as by count, because three children alone would not show which
    // panels were made.
    ASSERT_NE(factory->RolePanel(app::EUpgradeType::Start), nullptr);
    ASSERT_NE(factory->SkillPanel(app::ESkillType::SpeedUpMoveToEnemy), nullptr);
    auto* rush =
        factory->SkillPanel(app::ESkillType::SpeedUpMoveToEnemy)->_statContentItem->_stat1Widget.Get();
    // At level 1 the multiplier 1.1 reads +10%. The next figure is the level 3 entry's 1.25,
    // although the table has no entry for level 2.
    EXPECT_EQ(rush->_currentValue->DisplayedText(), "+10%");
    EXPECT_EQ(rush->_nextValue->DisplayedText(), "+25%");

    // The scout's popup stays open, since the widget read below for the base height belongs to it.
    platform::Popup& hut = Open("hut");
    EXPECT_EQ(Node(hut, "panel/stats")->ChildCount(), 0);
    // Zero panels are a case of their own: the formula above would subtract -1 offsets and make
    // the popup one offset too tall.
    EXPECT_FLOAT_EQ(Part<platform::RectTransform>(hut, "panel")->SizeDelta().y, widget->_popupBaseHeight);
}

TEST_F(SkinStatPanelsTest, AStatWithoutATemplateIsSkippedWithALogAndTheOthersStillShow) {
    // The stat without a template comes first, so the panel for Speed shows that the factory
    // carries on after the skip.
    _rig.Skin("scout").SetRoleStats(Skins::RoleStatsContainer(
        {Skins::RoleStatConfig(app::EUpgradeType::Limit, Skins::RoleStats({{1, 1.0f}})),
         Skins::RoleStatConfig(app::EUpgradeType::Speed, Skins::RoleStats({{1, 0.02f}}))}));
    // Capturing starts just before the popup opens, so errors from the setup cannot satisfy the
    // check.
    testing_support::LogCapture log;
    platform::Popup& popup = Open("scout");
    EXPECT_EQ(Node(popup, "panel/stats")->ChildCount(), 1);
    EXPECT_FALSE(log.Errors().empty());
    EXPECT_FALSE(popup.IsHidden());
}

TEST_F(SkinStatPanelsTest, ALockedSkinShowsThePanelsLockOverlay) {
    // The knight is locked in the rig, yet its panel is still built and only covered by the
    // overlay.
    _rig.Skin("knight").SetSkillsBalance(Skills::SkillsConfigsContainer({Rush()}));
    platform::Popup& popup = Open("knight");
    auto* panel = Part<UIBrevokSkinStatsPanelsFactory>(popup, "panel/stats")
                      ->SkillPanel(app::ESkillType::SpeedUpMoveToEnemy);
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(panel->_statContentItem->_lockedContainer->ActiveSelf());
}

TEST_F(SkinStatPanelsTest, AnIfNotNilLeaderFigureHidesWithItsDividersAtZeroAndALockedOneHidesItsNextValue) {
    platform::GameObject& root = _scene.CreateObject("stat");
    platform::GameObject& divider = _scene.CreateObject("divider");
    platform::GameObject& next = _scene.CreateObject("next");
    auto& widget = root.AddComponent<UILeaderStatWidget>();
    auto& nextItem = next.AddComponent<UILeaderStatValueItem>();
    // The item hides the very object it sits on, so one object shows the state of the next value.
    nextItem._valueContainers = {platform::Ref<platform::GameObject>(next)};
    widget._nextValueItem = platform::Ref<UILeaderStatValueItem>(nextItem);
    widget._dividers = {platform::Ref<platform::GameObject>(divider)};
    // With this show type a current value of zero hides the whole stat.
    widget._showType = UILeaderStatWidget::EShowType::IF_NOT_NIL;

    widget.SetValue(2.0f, 3.0f, false);
    EXPECT_TRUE(root.ActiveSelf());
    EXPECT_TRUE(divider.ActiveSelf());
    // Only the current value decides: the next value is 3, but the stat and its divider still go.
    widget.SetValue(0.0f, 3.0f, false);
    EXPECT_FALSE(root.ActiveSelf());
    EXPECT_FALSE(divider.ActiveSelf());
    // Starts from the hidden state, so it also shows that a later non-zero value brings the stat
    // back.
    widget.SetValue(2.0f, 3.0f, true);
    EXPECT_TRUE(root.ActiveSelf());
    EXPECT_FALSE(next.ActiveSelf()) << "a locked leader hides the next value";
}

nlohmann::json ReadTemplate(const std::string& path) {
    std::ifstream file(path);
    std::stringstream text;
    text << file.rdbuf();
    nlohmann::json json = platform::Json::Read(text.str(), platform::JsonComments::Allowed);
    EXPECT_FALSE(json.is_discarded()) << path;
    // A file that does not parse fails the test but yields an empty object, so the callers'
    // value() lookups return their defaults instead of throwing on a discarded value.
    return json.is_discarded() ? nlohmann::json::object() : json;
}

// The template keys a shipped popup's factory lists, with the type each template answers for.
std::multiset<int> TemplateTypes(const char* popup, const char* factory, const char* listField,
                                 const char* typeField) {
    // A multiset keeps duplicates, so a count of exactly 1 rejects both a missing template and two
    // templates for the same type.
    std::multiset<int> types;
    const nlohmann::json root = ReadTemplate(std::string("assets/ui/inventory/") + popup + ".json");
    std::vector<std::string> keys;
    // Held in a std::function so that the lambda can call itself through the captured reference.
    // The factory may sit at any depth in the popup's tree.
    std::function<void(const nlohmann::json&)> walk = [&](const nlohmann::json& node) {
        for (const auto& component : node.value("components", nlohmann::json::array())) {
            if (component["type"] == factory) {
                // If the factory is not found, keys stays empty, the result is empty and the
                // caller's checks fail rather than pass unnoticed.
                keys = component["fields"][listField].get<std::vector<std::string>>();
            }
        }
        for (const auto& child : node.value("children", nlohmann::json::array())) {
            walk(child);
        }
    };
    walk(root);
    for (const std::string& key : keys) {
        // A key is an asset path without its extension. Only the components on the panel's root
        // are searched for the type field, not those of its children.
        const nlohmann::json panel = ReadTemplate("assets/" + key + ".json");
        for (const auto& component : panel.value("components", nlohmann::json::array())) {
            if (component.value("fields", nlohmann::json::object()).contains(typeField)) {
                types.insert(component["fields"][typeField].get<int>());
            }
        }
    }
    return types;
}

TEST(ShippedStatPanelsTest, EveryRoleStatSkillAndAbilityOfTheShippedSkinsHasAPanelTemplate) {
    Quenby::BalanceSheets::EngineSheetLogger logger;
    std::map<std::string, std::string> pages;
    // The names serve both as file names and as the keys under which the sheet container receives
    // its pages.
    for (const char* page : {"configs", "costs", "stats", "skills", "abilities"}) {
        std::ifstream file(std::string("assets/balance/skins/") + page + ".csv");
        ASSERT_TRUE(file) << page;
        std::stringstream text;
        text << file.rdbuf();
        pages[page] = text.str();
    }
    auto container = campaign_testing::Fill<Skins::SkinsSheetContainer>(logger, pages);
    nlohmann::json skins;
    ASSERT_TRUE(platform::Json::TryParseFile("assets/configs/skins.json", skins));
    // Dumped and parsed again because Load is given an ordered_json, while the file was read into
    // a plain json.
    auto collection = Quenby::SkinSystem::SkinsConfigsCollection::Load(
        nlohmann::ordered_json::parse(skins.dump()), "skins");
    Skins::SkinUpgradeConfig prices;
    Skins::SkinsCsvSheetParsingProcessor processor(collection, prices);
    // Has to run before the loop below, which reads stats, skills and abilities from the skins of
    // this same collection.
    campaign_testing::Process(processor, *container);

    const auto roles =
        TemplateTypes("skin_info_popup", "UIBrevokSkinStatsPanelsFactory", "rolePanels", "roleStatType");
    const auto skills =
        TemplateTypes("skin_info_popup", "UIBrevokSkinStatsPanelsFactory", "skillPanels", "skillType");
    // Abilities come from the leader popup's own factory, but its panels use the same skillType
    // field.
    const auto abilities =
        TemplateTypes("leader_skin_info_popup", "UILeaderSkinStatsPanelsFactory", "statPrefabs", "skillType");
    // Guards against an empty pass: if the sheets gave the skins no stats, the loop would check
    // nothing.
    int checked = 0;
    for (const auto& skin : collection.Skins()) {
        // Skins of another type carry none of these stats and are skipped. Leaders pass this cast
        // too, so their role stats and skills are checked against the ordinary popup's templates.
        const auto* brevokSkin = dynamic_cast<const Skins::BrevokSkin*>(skin.get());
        if (brevokSkin == nullptr) {
            continue;
        }
        for (const auto& stat : brevokSkin->RoleStats().RoleStats()) {
            EXPECT_EQ(roles.count(static_cast<int>(stat.UpgradeType())), 1u) << brevokSkin->Id();
            ++checked;
        }
        for (const auto& skill : brevokSkin->SkillConfigs().SkillConfigs()) {
            EXPECT_EQ(skills.count(static_cast<int>(skill->SkillType())), 1u) << brevokSkin->Id();
            ++checked;
        }
        // HasAbility is tested first because the ability config is dereferenced inside.
        if (const auto* leader = dynamic_cast<const Skins::LeaderSkin*>(brevokSkin);
            leader && leader->HasAbility()) {
            EXPECT_EQ(abilities.count(static_cast<int>(leader->AbilityConfig()->SkillType())), 1u)
                << leader->Id();
            ++checked;
        }
    }
    EXPECT_GT(checked, 0);
}

}  // namespace
}  // namespace brevok::Inventory
