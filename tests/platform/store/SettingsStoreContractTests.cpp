// The rules of ISettingsStore, checked against every store we ship.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <string>

#include "platform/core/Log.h"
#include "platform/store/InMemorySettingsStore.h"
#include "platform/store/SqliteSettingsStore.h"
#include "support/InMemorySettingsStore.h"
#include "support/TempFolder.h"

namespace platform {
namespace {

struct InMemoryMaker {
    std::unique_ptr<ISettingsStore> Make() {
        return std::make_unique<testing_support::InMemorySettingsStore>();
    }
};

// Holds the folder as well as making the store, because the database file has to have a place for
// as long as the store is open.
struct SqliteMaker {
    testing_support::TempFolder temp;
    std::unique_ptr<ISettingsStore> Make() {
        return std::make_unique<SqliteSettingsStore>(temp.Path() / SqliteSettingsStore::FileName);
    }
};

// Runs the same tests on whatever Maker builds. A Maker needs a default constructor and a Make
// that returns a new store, so another store joins by adding its maker to the list of types.
// GoogleTest builds a new fixture for each test, so no test sees the keys of another.
template <class Maker>
class SettingsStoreContract : public ::testing::Test {
protected:
    void SetUp() override { _store = _maker.Make(); }
    // Must stay before _store: members are destroyed in reverse order, so the store goes first and
    // the folder that holds its file after it.
    Maker _maker;
    std::unique_ptr<ISettingsStore> _store;
};

using Makers = ::testing::Types<InMemoryMaker, SqliteMaker>;
TYPED_TEST_SUITE(SettingsStoreContract, Makers);

TYPED_TEST(SettingsStoreContract, MissingKeysReadAsTheDefault) {
    // The base class depends on the type parameter, so its members are reached through this.
    ISettingsStore& store = *this->_store;

    EXPECT_FALSE(store.HasKey("coins"));
    EXPECT_EQ(store.GetInt("coins"), 0);
    EXPECT_EQ(store.GetInt("coins", 42), 42);
    EXPECT_EQ(store.GetFloat("volume", 0.5f), 0.5f);
    EXPECT_EQ(store.GetString("name", "guest"), "guest");
}

TYPED_TEST(SettingsStoreContract, ValuesAreVisibleAtOnce) {
    ISettingsStore& store = *this->_store;

    store.SetInt("coins", -7);
    store.SetFloat("volume", 0.25f);
    store.SetString("name", "Ann");

    // There is no Save before these reads, so a store that buffers its writes must still answer
    // with the new values.
    EXPECT_EQ(store.GetInt("coins"), -7);
    EXPECT_EQ(store.GetFloat("volume"), 0.25f);
    EXPECT_EQ(store.GetString("name"), "Ann");
    EXPECT_TRUE(store.HasKey("coins"));
}

TYPED_TEST(SettingsStoreContract, ASetReplacesAValueOfAnotherType) {
    ISettingsStore& store = *this->_store;

    store.SetInt("k", 5);
    store.SetString("k", "text");

    // A value of another type reads as the default and is not converted. The -1 tells that apart
    // from the usual default 0.
    EXPECT_EQ(store.GetInt("k", -1), -1);
    EXPECT_EQ(store.GetFloat("k", -1.0f), -1.0f);
    EXPECT_EQ(store.GetString("k"), "text");
    store.SetFloat("k", 2.0f);
    EXPECT_EQ(store.GetString("k", "none"), "none");
    // Even a float with a whole value, 2.0, is not readable as an int.
    EXPECT_EQ(store.GetInt("k", -1), -1);
    EXPECT_EQ(store.GetFloat("k"), 2.0f);
}

TYPED_TEST(SettingsStoreContract, DeleteKeyAndDeleteAll) {
    ISettingsStore& store = *this->_store;
    store.SetInt("a", 1);
    store.SetInt("b", 2);

    store.DeleteKey("a");
    // Deleting a key that was never set must do nothing, and the key "b" must survive it.
    store.DeleteKey("never-set");

    EXPECT_FALSE(store.HasKey("a"));
    EXPECT_TRUE(store.HasKey("b"));
    store.DeleteAll();
    EXPECT_FALSE(store.HasKey("b"));
    store.SetInt("a", 3);
    EXPECT_EQ(store.GetInt("a"), 3);
}

TYPED_TEST(SettingsStoreContract, KeysAndValuesAreTakenAsBytes) {
    ISettingsStore& store = *this->_store;
    const std::string keys[] = {"",
                                "x'); DROP TABLE settings; --",
                                "\"quoted\"",
                                std::string("nul\0inside", 10),
                                "\xd0\xbc\xd0\xbe\xd0\xbd\xd0\xb5\xd1\x82\xd1\x8b",
                                std::string(10000, 'k')};
    for (const std::string& key : keys) {
        store.SetString(key, key + std::string("\0tail", 5));
    }
    store.Save();

    for (const std::string& key : keys) {
        EXPECT_EQ(store.GetString(key), key + std::string("\0tail", 5)) << key.substr(0, 20);
    }
    // Would be true if a store cut the key "nul\0inside" at its zero byte.
    EXPECT_FALSE(store.HasKey("nul"));
}

TYPED_TEST(SettingsStoreContract, FloatsKeepEveryValue) {
    ISettingsStore& store = *this->_store;
    const float values[] = {0.1f,
                            -0.0f,
                            std::numeric_limits<float>::max(),
                            std::numeric_limits<float>::denorm_min(),
                            std::numeric_limits<float>::infinity(),
                            -std::numeric_limits<float>::infinity()};
    for (std::size_t i = 0; i < std::size(values); ++i) {
        store.SetFloat("f" + std::to_string(i), values[i]);
    }
    // Kept out of the table because NaN is not equal to itself. SQLite turns a NaN bound as a
    // floating-point value into NULL, so a store built on it needs its own way to keep one.
    store.SetFloat("nan", std::numeric_limits<float>::quiet_NaN());
    store.Save();

    for (std::size_t i = 0; i < std::size(values); ++i) {
        // The default 99 is not among the values, so a lost entry cannot pass for a stored one.
        float read = store.GetFloat("f" + std::to_string(i), 99.0f);
        EXPECT_EQ(read, values[i]);
        // Needed for -0.0f, which compares equal to 0.0f, so the check above would not notice a
        // lost sign.
        EXPECT_EQ(std::signbit(read), std::signbit(values[i]));
    }
    EXPECT_TRUE(std::isnan(store.GetFloat("nan")));
}

}  // namespace
}  // namespace platform
