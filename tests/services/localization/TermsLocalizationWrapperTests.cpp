/*
 * Compares the shipped language files with English and tests the wrapper that turns language names
 * into the codes of the localization library. The comparison reads the JSON files directly and
 * flattens each into pairs of term and text. The wrapper tests load the same folder into a real
 * library and use the shipped list of languages, so a change to those assets can change their
 * results. The recognition of right-to-left and Hindi codes is tested without any files.
 */
#include "services/localization/TermsLocalizationWrapper.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <optional>
#include <regex>
#include <set>
#include <string>

#include <BrevokSourceDir.h>
#include "platform/sdk/DeviceLocale.h"
#include "platform/store/Json.h"
#include "platform/ui/Localization.h"

namespace Dravik::Localization {
namespace {

const std::filesystem::path Assets = std::filesystem::path(BREVOK_SOURCE_DIR) / "assets";

// Reports the given language and leaves the second field of the locale empty.
class FixedLocale final : public platform::DeviceLocale {
public:
    explicit FixedLocale(std::string language) : _language(std::move(language)) {}
    [[nodiscard]] platform::DeviceLocaleInfo Current() const override { return {_language, ""}; }

private:
    std::string _language;
};

LanguagesConfig ShippedLanguages() {
    nlohmann::json document;
    // EXPECT is used because ASSERT returns without a value and so does not compile in a function
    // that has to return one.
    EXPECT_TRUE(platform::Json::TryParseFile((Assets / "configs" / "languages.json").string(), document));
    return LanguagesConfig::Load(document, LanguagesConfig::Key);
}

// Every term of a term file with its text, "Menu/Play" for {"Menu": {"Play": ...}}.
void Flatten(const nlohmann::json& node, const std::string& prefix, std::map<std::string, std::string>& out) {
    // An object adds its key to the prefix and is walked in turn, so only texts become terms.
    // Values of other kinds, such as numbers and arrays, are passed over.
    for (const auto& [key, value] : node.items()) {
        const std::string term = prefix.empty() ? key : prefix + "/" + key;
        if (value.is_object()) {
            Flatten(value, term, out);
        } else if (value.is_string()) {
            out[term] = value.get<std::string>();
        }
    }
}

// Being a set, the result ignores order and repeats: "{a} of {b}" and "{b}: {a}, {a}" give the
// same two placeholders, so a translation is free to move them around.
std::set<std::string> Placeholders(const std::string& text) {
    // Static, so the pattern is compiled once and not for each text.
    static const std::regex placeholder(R"(\{[A-Za-z0-9_]+\})");
    std::set<std::string> found;
    for (auto it = std::sregex_iterator(text.begin(), text.end(), placeholder); it != std::sregex_iterator(); ++it) {
        found.insert(it->str());
    }
    return found;
}

TEST(ShippedLanguagesTest, EveryShippedLanguageHasEveryEnglishTermWithItsPlaceholders) {
    const LanguagesConfig config = ShippedLanguages();
    nlohmann::json english;
    ASSERT_TRUE(platform::Json::TryParseFile((Assets / "localization" / "en.json").string(), english));
    std::map<std::string, std::string> terms;
    Flatten(english, "", terms);
    ASSERT_GE(config.languages.size(), 4u) << "English and three more";
    // Both flags gather over all languages: at least one shipped language must be written right to
    // left and at least one must be Hindi.
    bool rightToLeft = false;
    bool hindi = false;

    for (const LanguageEntry& language : config.languages) {
        SCOPED_TRACE(language.name);
        rightToLeft = rightToLeft || platform::Localization::IsRightToLeftCode(language.code);
        hindi = hindi || platform::Localization::IsHindiCode(language.code);
        nlohmann::json document;
        ASSERT_TRUE(platform::Json::TryParseFile((Assets / "localization" / (language.code + ".json")).string(),
                                                 document));
        std::map<std::string, std::string> translated;
        Flatten(document, "", translated);
        // Failing terms are collected and not asserted one by one, so a single run names all of
        // them for the language.
        std::string missing;
        std::string broken;
        for (const auto& [term, text] : terms) {
            auto found = translated.find(term);
            // A missing term is listed once, as missing, and its placeholders are not compared.
            if (found == translated.end()) {
                missing += " " + term;
            } else if (Placeholders(found->second) != Placeholders(text)) {
                broken += " " + term;
            }
        }
        EXPECT_EQ(missing, "") << "terms missing in " << language.code << ".json";
        EXPECT_EQ(broken, "") << "terms whose placeholders differ from English";
        // Every language's name is written in that language itself, the same in every file.
        for (const LanguageEntry& other : config.languages) {
            EXPECT_EQ(translated["Languages/" + other.name], terms["Languages/" + other.name]) << other.name;
        }
    }
    EXPECT_TRUE(rightToLeft);
    EXPECT_TRUE(hindi);
}

class TermsLocalizationWrapperTest : public ::testing::Test {
protected:
    // The members are built before this body runs, so the library is ready to load the folder.
    TermsLocalizationWrapperTest() { _library.LoadFolder(Assets / "localization"); }

    platform::Localization _library;
    LanguagesConfig _config = ShippedLanguages();
};

TEST_F(TermsLocalizationWrapperTest, PicksTheDeviceLanguageWhenShippedElseEnglish) {
    struct Case {
        const char* device;  // nullptr: no device locale
        const char* pick;
    };
    // French is not shipped, so it ends at English, as do an empty device language and no device
    // locale at all.
    const Case cases[] = {{"de", "German"}, {"ar", "Arabic"}, {"fr", "English"}, {"", "English"}, {nullptr, "English"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.device != nullptr ? c.device : "none");
        // Declared before the wrapper that receives its address, so it is destroyed after it.
        // While empty, it becomes a null pointer.
        std::optional<FixedLocale> device;
        if (c.device != nullptr) {
            device.emplace(c.device);
        }

        TermsLocalizationWrapper wrapper(_library, _config, device ? &*device : nullptr);

        EXPECT_EQ(wrapper.GetCurrentLanguage(), c.pick);
    }
}

TEST_F(TermsLocalizationWrapperTest, SwitchesByNameAndKnowsTheRightToLeftOnes) {
    TermsLocalizationWrapper wrapper(_library, _config, nullptr);

    // The order counts here, and adding a language to the shipped list means adding its name here
    // too.
    EXPECT_EQ(wrapper.GetAllLanguages(), (std::vector<std::string>{"English", "Arabic", "German", "Hindi"}));
    EXPECT_TRUE(wrapper.IsSupportedLanguage("German"));
    // Only the exact name is accepted, neither the code nor another spelling of its case.
    EXPECT_FALSE(wrapper.IsSupportedLanguage("de"));
    EXPECT_FALSE(wrapper.IsSupportedLanguage("german"));
    wrapper.SetLanguage("Arabic");
    // The wrapper is given the name, while the library has to receive the code.
    EXPECT_EQ(_library.Language(), "ar");
    EXPECT_TRUE(wrapper.IsRtl());
    // An unknown name changes nothing, so Arabic stays current.
    wrapper.SetLanguage("Klingon");
    EXPECT_EQ(wrapper.GetCurrentLanguage(), "Arabic");
    // Arabic is current at this point, so the answer has to come from the name passed in.
    EXPECT_FALSE(wrapper.IsRtl("Hindi"));
    EXPECT_TRUE(wrapper.IsRtl("Arabic"));
    EXPECT_EQ(wrapper.GetLanguageCode("Hindi"), "hi");
}

TEST(LocalizationCodesTest, RightToLeftAndHindiCodesIgnoreRegionAndCase) {
    struct Case {
        const char* code;
        bool rightToLeft;
        bool hindi;
    };
    // Only the part before "-" or "_" counts, in either case, so "FA_ir" is read as "fa". "iw" is
    // the older code for Hebrew. "arn" shows that the whole part is compared, as a look at its
    // first two letters alone would take it for Arabic.
    const Case cases[] = {{"ar", true, false}, {"he-IL", true, false}, {"iw", true, false}, {"FA_ir", true, false},
                          {"hi", false, true}, {"hi-IN", false, true}, {"en", false, false}, {"", false, false},
                          {"arn", false, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        EXPECT_EQ(platform::Localization::IsRightToLeftCode(c.code), c.rightToLeft);
        EXPECT_EQ(platform::Localization::IsHindiCode(c.code), c.hindi);
    }
}

}  // namespace
}  // namespace Dravik::Localization
