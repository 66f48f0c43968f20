// The currency model: earn, spend and reset through decorators, silent and non-silent events,
// the saved keys (legacy ids, lifetime totals), the manager and the price texts.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "economy/currencies/CurrencyHelper.h"
#include "economy/currencies/CurrencyManager.h"
#include "platform/store/InMemorySettingsStore.h"
#include "support/LogCapture.h"

namespace Quenby::Currencies {
namespace {

// Events as text in order of arrival, so one comparison checks names, values and sequence.
struct Recorded {
    std::vector<std::string> events;
};

// Subscribes to the four events of a currency. The handlers keep a reference to out, so the
// currency must not change after out is gone.
void Record(Currency& currency, Recorded& out) {
    auto add = [&out](const char* name) {
        return [&out, name](Currency&, double value) {
            // std::to_string writes six decimals, hence expected texts such as "Earned 5.000000".
            out.events.push_back(std::string(name) + " " + std::to_string(value));
        };
    };
    currency.Earned.Subscribe(add("Earned"));
    currency.Spent.Subscribe(add("Spent"));
    currency.Updated.Subscribe(add("Updated"));
    currency.Changed.Subscribe(add("Changed"));
}

// With its default arguments the decorator holds amounts between 0 and 100, as the clamp cases
// below show.
std::shared_ptr<const BaseCurrencyDecorator> Clamp() {
    return std::make_shared<ClampCurrencyDecorator>();
}

// Keeps each currency made in a test alive until the end, over one shared store. Members are
// destroyed in reverse, so currencies go before their configs and the store.
class CurrencyTest : public ::testing::Test {
protected:
    // The currency is given its config by reference, so each config gets its own heap object,
    // whose address stays put when the vector grows. A second Make with the same type reads what
    // the first one saved, which is how tests play a restart.
    Currency& Make(CurrencyConfig config) {
        _configs.push_back(std::make_unique<CurrencyConfig>(std::move(config)));
        _currencies.push_back(std::make_unique<Currency>(*_configs.back(), _store));
        return *_currencies.back();
    }

    testing_support::LogCapture _log;
    platform::InMemorySettingsStore _store;
    std::vector<std::unique_ptr<CurrencyConfig>> _configs;
    std::vector<std::unique_ptr<Currency>> _currencies;
};

TEST_F(CurrencyTest, ChangesGoThroughDecoratorsWithTheirEventsAndSavedAmount) {
    struct Case {
        const char* name;
        std::vector<std::shared_ptr<const BaseCurrencyDecorator>> decorators;
        float start;
        std::function<void(Currency&)> act;
        float amount;
        // The amount last announced by a non-silent change. A silent earn of 5 on 5 gives an
        // amount of 10 and leaves this at 5; the next non-silent change brings it level.
        float virtualAmount;
        std::vector<std::string> events;
    };
    // Earned and Spent carry the size of the change after the decorators and are left out when it
    // is zero. Updated carries the signed change and Changed the new amount, and both come with
    // any accepted non-silent call. So 90 + 30 under the clamp stops at 100 and reports 10, while
    // 2 + 0.5 rounds to the even 2 and reports Updated 0 with no Earned. Cut drops the fraction
    // toward zero, so -2.7 becomes -2.
    const std::vector<Case> cases = {
        {"non-silent earn of 0",
         {},
         5,
         [](Currency& c) { c.Earn(0, false); },
         5,
         5,
         {"Updated 0.000000", "Changed 5.000000"}},
        {"silent earn of 0", {}, 5, [](Currency& c) { c.Earn(0, true); }, 5, 5, {}},
        {"silent tiny earn", {}, 100, [](Currency& c) { c.Earn(0.0000001f, true); }, 100, 100, {}},
        {"silent earn", {}, 5, [](Currency& c) { c.Earn(5, true); }, 10, 5, {"Earned 5.000000"}},
        {"silent then non-silent",
         {},
         5,
         [](Currency& c) {
             c.Earn(5, true);
             // Updated covers this call alone, -1; the earlier silent 5 is not added to it.
             c.Spend(1, false);
         },
         9,
         9,
         {"Earned 5.000000", "Spent 1.000000", "Updated -1.000000", "Changed 9.000000"}},
        {"clamp on earn",
         {Clamp()},
         90,
         [](Currency& c) { c.Earn(30, false); },
         100,
         100,
         {"Earned 10.000000", "Updated 10.000000", "Changed 100.000000"}},
        {"clamp on spend",
         {Clamp()},
         100,
         [](Currency& c) { c.Spend(150, false); },
         0,
         0,
         {"Spent 100.000000", "Updated -100.000000", "Changed 0.000000"}},
        {"spend 10 of 5 without decorators",
         {},
         5,
         [](Currency& c) { c.Spend(10, false); },
         -5,
         -5,
         {"Spent 10.000000", "Updated -10.000000", "Changed -5.000000"}},
        {"spend 10 of 5 with the game's clamp",
         {std::make_shared<ClampCurrencyDecorator>(false, 0.0f, true, 0.0f)},
         5,
         [](Currency& c) { c.Spend(10, false); },
         0,
         0,
         {"Spent 5.000000", "Updated -5.000000", "Changed 0.000000"}},
        {"round half to even 2.5",
         {std::make_shared<IntegerCurrencyDecorator>(ERoundMode::Round)},
         2,
         [](Currency& c) { c.Earn(0.5f, false); },
         2,
         2,
         {"Updated 0.000000", "Changed 2.000000"}},
        {"round half to even 3.5",
         {std::make_shared<IntegerCurrencyDecorator>(ERoundMode::Round)},
         3,
         [](Currency& c) { c.Earn(0.5f, false); },
         4,
         4,
         {"Earned 1.000000", "Updated 1.000000", "Changed 4.000000"}},
        {"cut",
         {std::make_shared<IntegerCurrencyDecorator>(ERoundMode::Cut)},
         0,
         [](Currency& c) { c.Spend(2.7f); },
         -2,
         -2,
         {"Spent 2.000000", "Updated -2.000000", "Changed -2.000000"}},
        {"negative earn refused", {}, 5, [](Currency& c) { c.Earn(-1); }, 5, 5, {}},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        // All cases use the same key, and a saved amount wins over DefaultAmount, so without this
        // a case would start from the previous result.
        _store.DeleteAll();
        CurrencyConfig config;
        config.Type = "Soft";
        config.DefaultAmount = test.start;
        config.Decorators = test.decorators;
        Currency& currency = Make(config);
        Recorded recorded;
        // Subscribed after creation and before the action, so only the action's events are
        // recorded.
        Record(currency, recorded);

        test.act(currency);

        EXPECT_FLOAT_EQ(currency.Amount(), test.amount);
        EXPECT_FLOAT_EQ(currency.VirtualAmount(), test.virtualAmount);
        EXPECT_EQ(recorded.events, test.events);
        // The saved amount follows silent changes too. The fallback of -999 matches no case, so a
        // missing key would fail here.
        EXPECT_FLOAT_EQ(CurrencySavesStorage::ReadSaved(_store, "Currency_Soft", -999.0), test.amount);
    }
}

TEST_F(CurrencyTest, IsEnoughComparesWithTheAmount) {
    CurrencyConfig config;
    config.Type = "Soft";
    config.DefaultAmount = 5;
    Currency& currency = Make(config);

    // The comparison includes equality: 5 covers a price of 5 but not 5.01.
    EXPECT_TRUE(currency.IsEnough(5));
    EXPECT_FALSE(currency.IsEnough(5.01f));
}

TEST_F(CurrencyTest, LegacyAmountMovesToTheOwnKeyAndTotalsSurviveReset) {
    // Written before the currency exists, because the old ids are looked up when it is created.
    _store.SetFloat("Currency_Gold", 40.0f);
    CurrencyConfig config;
    config.Type = "Soft";
    config.DefaultAmount = 100;
    // Nothing is saved under "Coins", so the search goes on to "Gold", and its 40 is used instead
    // of the default of 100.
    config.OldTypesToSaves = {"Coins", "Gold"};
    config.SaveLifetimeTotals = true;
    Currency& currency = Make(config);

    EXPECT_FLOAT_EQ(currency.Amount(), 40.0f);
    EXPECT_FLOAT_EQ(CurrencySavesStorage::ReadSaved(_store, "Currency_Soft", 0), 40.0f);
    // The amount is copied, not moved: the old key keeps its value.
    EXPECT_FLOAT_EQ(CurrencySavesStorage::ReadSaved(_store, "Currency_Gold", 0), 40.0f);

    currency.Earn(10);
    currency.Spend(4);
    // The amount goes 40, 50, 46 and then back to the default of 100. That last rise of 54 is not
    // counted as earned, so the totals stay at 10 and 4.
    currency.Reset();

    EXPECT_FLOAT_EQ(currency.Amount(), 100.0f);
    EXPECT_FLOAT_EQ(CurrencySavesStorage::ReadSaved(_store, "Currency_Soft", 0), 100.0f);
    EXPECT_FLOAT_EQ(CurrencySavesStorage::ReadSaved(_store, "Currency_Soft_total_earned", 0), 10.0f);
    EXPECT_FLOAT_EQ(CurrencySavesStorage::ReadSaved(_store, "Currency_Soft_total_spent", 0), 4.0f);
    EXPECT_FLOAT_EQ(currency.TotalEarned(), 10.0f);
}

TEST_F(CurrencyTest, AnAmountAlreadySavedWinsOverTheDefaultAfterARestart) {
    CurrencyConfig config;
    config.Type = "Hard";
    config.DefaultAmount = 10;
    // The silent earn is saved at once as 10 + 7 = 17, with no separate save call.
    Make(config).Earn(7, true);

    Currency& restarted = Make(config);

    EXPECT_FLOAT_EQ(restarted.Amount(), 17.0f);
    // The gap left by a silent change does not survive a restart: both amounts start from the
    // saved 17.
    EXPECT_FLOAT_EQ(restarted.VirtualAmount(), 17.0f);
}

// Earn returns whether it took the amount. A refused earn must leave the amount, the saved text
// and the total as they were, and give a warning.
TEST_F(CurrencyTest, HostileEarnsAreRefusedWithAWarningAndLargeOnesStayExactAcrossARestart) {
    constexpr double nan = std::numeric_limits<double>::quiet_NaN();
    constexpr double inf = std::numeric_limits<double>::infinity();
    struct Case {
        const char* name;
        double start;
        double earn;
        bool silent;
        bool accepted;
        double amount;
        const char* savedText;
        const char* warning;
    };
    // The large cases sit where narrower types fail: 2147483648 is past a 32-bit int, and a float
    // cannot hold 16777217, the first whole number it skips. In the last case both numbers are
    // finite, but their sum of 3.4e308 exceeds the largest double, about 1.8e308, so the result
    // has to be checked as well as the input.
    const Case cases[] = {
        {"the largest int", 0, 2147483647.0, true, true, 2147483647.0, "2147483647", nullptr},
        {"one past the largest int", 2147483647.0, 1, true, true, 2147483648.0, "2147483648", nullptr},
        {"a few coins on billions, silently", 4000000000.0, 3, true, true, 4000000003.0, "4000000003",
         nullptr},
        {"past a float's exact range", 16777216.0, 1, false, true, 16777217.0, "16777217", nullptr},
        {"negative", 10, -5, true, false, 10, "10", "Trying to earn negative amount"},
        {"NaN", 10, nan, true, false, 10, "10", "Trying to earn a non-finite amount"},
        {"infinity", 10, inf, true, false, 10, "10", "Trying to earn a non-finite amount"},
        {"a sum past the largest double", 1.7e308, 1.7e308, true, false, 1.7e308, "1.7e+308",
         "The amount would not be finite"},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        _store.DeleteAll();
        // Made anew for each case, so a warning from an earlier one cannot satisfy this one.
        testing_support::LogCapture log;
        CurrencyConfig config;
        config.Type = "Soft";
        config.DefaultAmount = test.start;
        config.SaveLifetimeTotals = true;
        Currency& currency = Make(config);

        const bool accepted = currency.Earn(test.earn, test.silent);
        // Reads the same store while the first currency still exists, so the earn itself must have
        // saved the result.
        Currency& restarted = Make(config);

        EXPECT_EQ(accepted, test.accepted);
        // Exact equality on purpose: a float comparison would treat 4000000003 and 4000000000 as
        // equal and hide lost coins.
        EXPECT_EQ(currency.Amount(), test.amount);
        EXPECT_EQ(_store.GetString("Currency_Soft"), test.savedText);
        EXPECT_EQ(restarted.Amount(), test.amount);
        // The starting amount is not counted as earned, so the total is this one earn or nothing.
        EXPECT_EQ(restarted.TotalEarned(), test.accepted ? test.earn : 0.0);
        if (test.warning != nullptr) {
            EXPECT_TRUE(log.AnyWarningContains(test.warning)) << test.warning;
        } else {
            EXPECT_TRUE(log.Warnings().empty());
        }
    }
}

TEST_F(CurrencyTest, AmountsSavedByAnOlderBuildLoadAndBadTextFallsBackToTheDefault) {
    struct Case {
        const char* name;
        // Puts the old value straight into the store, before the currency that has to load it is
        // created.
        std::function<void(platform::ISettingsStore&)> saved;
        double amount;
        const char* warning;
    };
    // The nearest float to 2147483647 is 2147483648, so that is the amount to load. Text must be a
    // number as a whole: "12abc" is not read as 12. Infinity is refused even though it has a text
    // form, and the default of 100 is used instead.
    const Case cases[] = {
        {"a float", [](platform::ISettingsStore& s) { s.SetFloat("Currency_Soft", 1234.5f); }, 1234.5,
         nullptr},
        {"a float far past an int, as floats kept it",
         [](platform::ISettingsStore& s) { s.SetFloat("Currency_Soft", 2147483647.0f); }, 2147483648.0,
         nullptr},
        {"a NaN float", [](platform::ISettingsStore& s) { s.SetFloat("Currency_Soft", std::nanf("")); }, 100,
         "key 'Currency_Soft' holds no finite amount; 100 used"},
        {"text that is no number", [](platform::ISettingsStore& s) { s.SetString("Currency_Soft", "12abc"); },
         100, "key 'Currency_Soft' holds '12abc', not an amount; 100 used"},
        {"text of infinity", [](platform::ISettingsStore& s) { s.SetString("Currency_Soft", "inf"); }, 100,
         "not an amount"},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        _store.DeleteAll();
        testing_support::LogCapture log;
        test.saved(_store);
        CurrencyConfig config;
        config.Type = "Soft";
        config.DefaultAmount = 100;

        Currency& currency = Make(config);

        EXPECT_EQ(currency.Amount(), test.amount);
        // Unusable values are replaced in the store as well: after "12abc" the key reads 100. The
        // fallback of -1 equals no expected amount, so an absent key would fail.
        EXPECT_EQ(CurrencySavesStorage::ReadSaved(_store, "Currency_Soft", -1), test.amount)
            << "written back in the text form at once";
        if (test.warning != nullptr) {
            EXPECT_TRUE(log.AnyWarningContains(test.warning)) << test.warning;
        } else {
            EXPECT_TRUE(log.Warnings().empty());
        }
    }
}

// Feeds the manager a repeated id and a config without a type. Both are passed over with a
// warning, and the remaining currencies keep the order of the config.
TEST(CurrencyManagerTest, CreatesEachIdOnceInConfigOrderAndReportsMissingIds) {
    testing_support::LogCapture log;
    platform::InMemorySettingsStore store;
    CurrencyConfig soft;
    soft.Type = "Soft";
    CurrencyConfig again = soft;
    // A different default shows which of the two configs is used: the amount of 0 checked below
    // belongs to the first.
    again.DefaultAmount = 50;
    CurrencyConfig empty;
    CurrencyConfig hard;
    hard.Type = "Hard";
    CurrenciesConfigs configs({soft, again, empty, hard});
    CurrenciesFactory factory(configs, store);
    CurrencyManager manager(configs, factory);
    std::vector<std::string> created;
    // Subscribed before the first request, since the currencies are created by
    // GetAvailableCurrencies and not by the constructor.
    manager.CurrencyCreated.Subscribe([&](const std::string& id, Currency&) { created.push_back(id); });

    auto all = manager.GetAvailableCurrencies();

    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(created, (std::vector<std::string>{"Soft", "Hard"}));
    EXPECT_FLOAT_EQ(manager.GetCurrency("Soft")->Amount(), 0.0f);
    // Ids are case-sensitive, and an unknown one gives null and a logged error.
    EXPECT_EQ(manager.GetCurrency("soft"), nullptr);
    EXPECT_TRUE(
        log.Has(platform::LogLevel::Error, "CurrencyManager->GetCurrency: Currency of id 'soft' not found."));
    EXPECT_TRUE(log.AnyWarningContains("Soft has multiply instances of. Just pass this one"));
    EXPECT_TRUE(log.AnyWarningContains("currency type is defined as Empty"));
}

TEST(CurrenciesConfigsTest, LoadReportsEveryNamedCurrencyTheContentLacks) {
    testing_support::LogCapture log;

    CurrenciesConfigs configs = CurrenciesConfigs::Load(
        nlohmann::ordered_json::parse(R"({"currencies": [{"type": "Soft"}]})"), "test.json");

    EXPECT_EQ(configs.Configs().size(), 1u);
    EXPECT_TRUE(log.Has(platform::LogLevel::Error,
                        "CurrenciesConfigs->Load: test.json: currency 'Hard' is not configured"));
    // One error for each named currency other than Soft. The number has to follow when a named
    // currency is added or removed.
    EXPECT_EQ(log.Count(platform::LogLevel::Error, "is not configured"), 7);
}

TEST(CurrencyHelperTest, PriceTexts) {
    // The suffix starts at 1000, and thousands are rounded to two decimals: 1999 is 1.999 thousand
    // and becomes "2k", and 12345 becomes "12.35k". Smaller prices keep their own decimals,
    // trailing zeros are dropped, and a price below one has no leading zero.
    const std::pair<float, const char*> withK[] = {{1000, "1k"}, {1500, "1.5k"}, {1234, "1.23k"},
                                                   {1999, "2k"}, {1050, "1k"},   {12345, "12.35k"},
                                                   {999, "999"}, {2.5f, "2.5"},  {0.125f, ".125"}};
    for (const auto& [price, text] : withK) {
        EXPECT_EQ(CurrencyHelper::FormatPriceWithK(price), text) << price;
    }
    EXPECT_EQ(CurrencyHelper::FormatPriceWithK(1234), "1.23k");
    EXPECT_EQ(CurrencyHelper::FormatPriceWithK(999), "999");
    EXPECT_EQ(CurrencyHelper::FormatPrice(1234567), "1,234,567");
    // The full form has no decimals and rounds to the nearest whole number, so 12.6 gives 13.
    EXPECT_EQ(CurrencyHelper::FormatPrice(12.6f), "13");
    EXPECT_EQ(CurrencyHelper::FormatPrice(2147483647.0), "2,147,483,647");
    // Far more than a 64-bit integer holds, so the text stops at the largest such integer.
    EXPECT_EQ(CurrencyHelper::FormatPrice(1e300), "9,223,372,036,854,775,807") << "held, not overflowed";
    EXPECT_TRUE(CurrencyHelper::IsEqual(1.0, 1.0));
    // Even a difference of one ten-millionth makes two prices unequal.
    EXPECT_FALSE(CurrencyHelper::IsEqual(1.0, 1.0000001));
}

}  // namespace
}  // namespace Quenby::Currencies
