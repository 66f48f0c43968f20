/*
 * CSV text is parsed into a CsvTable and bound to Unit records through a binder that nests the
 * binders of smaller structs, so a column name is a path such as waves[0].rewards[0].type. The
 * fixture keeps the result, the report and the captured log of the latest Bind call, and the tests
 * read those after looking at the returned units. Together they fix what counts as an error and
 * what does not: bad cells, gaps in lists and repeated columns fail the bind, while missing or
 * unknown columns leave it successful. Rows are still returned when some of their cells fail.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/LogCapture.h"
#include "platform/core/Log.h"
#include "platform/store/CsvBinder.h"

namespace platform {
namespace {

enum class Kind { Melee, Ranged, Siege };

struct Cost {
    std::string type = "gold";
    int amount = 0;
    bool operator==(const Cost&) const = default;
};

struct Wave {
    int size = 0;
    std::vector<Cost> rewards;
};

// The initial values matter: tests compare against them to show that a blank or missing cell
// leaves its member alone, so changing one here changes expected results below.
struct Unit {
    int id = 0;
    float speed = 1.0f;
    bool flying = false;
    std::string name = "unnamed";
    Kind kind = Kind::Melee;
    Cost reward;
    std::vector<Cost> costs;
    std::vector<int> tags;
    std::vector<bool> flags;
    std::vector<Kind> counters;
    std::vector<Wave> waves;
};

// Names are lower case here, while the tests also bind "Ranged", "SIEGE" and "Melee", so matching
// has to ignore case.
const CsvEnumNames<Kind> kKinds = {{"melee", Kind::Melee}, {"ranged", Kind::Ranged}, {"siege", Kind::Siege}};

// The order of registration shows in the results: missingColumns is compared as an ordered list,
// so moving a member here means moving its names in that expectation too.
CsvBinder<Unit> UnitBinder() {
    CsvBinder<Cost> cost;
    cost.Column("type", &Cost::type).Column("amount", &Cost::amount);
    CsvBinder<Wave> wave;
    wave.Column("size", &Wave::size).List("rewards", &Wave::rewards, cost);
    CsvBinder<Unit> unit;
    unit.Column("id", &Unit::id)
        .Column("speed", &Unit::speed)
        .Column("flying", &Unit::flying)
        .Column("name", &Unit::name)
        .Column("kind", &Unit::kind, kKinds)
        .Nested("reward", &Unit::reward, cost)
        .List("costs", &Unit::costs, cost)
        .List("tags", &Unit::tags)
        .List("flags", &Unit::flags)
        .List("counters", &Unit::counters, kKinds)
        .List("waves", &Unit::waves, wave);
    return unit;
}

class CsvBinderTest : public ::testing::Test {
protected:

    // Binds text; asserts only that it reads as CSV.
    std::vector<Unit> Bind(std::string_view text, std::string_view culture = "") {
        CsvTable table;
        // EXPECT is used because the ASSERT macros return without a value, which a function
        // returning a vector cannot do.
        EXPECT_TRUE(CsvTable::TryParse(text, "units.csv", table));
        NumberCulture numbers = NumberCulture::Invariant();
        EXPECT_TRUE(NumberCulture::TryFind(culture, numbers));
        std::vector<Unit> units;
        // The same report object goes into each bind, so TryBind has to clear what an earlier call
        // left in it.
        _ok = _binder.TryBind(table, numbers, units, _report);
        return units;
    }

    // Row is the line number in the text, counted from 1 with blank lines and the header included.
    // Column is the full path and must match exactly.
    [[nodiscard]] bool HasError(int row, std::string_view column) const {
        for (const CsvCellError& error : _report.errors) {
            if (error.row == row && error.column == column) {
                return true;
            }
        }
        return false;
    }

    CsvBinder<Unit> _binder = UnitBinder();
    CsvBindReport _report;
    bool _ok = false;
    testing_support::LogCapture _log;
};

// Every column the unit binder knows, so no column is reported missing.
constexpr const char* kFullHeader =
    "id,speed,flying,name,kind,reward.type,reward.amount,costs[0].type,costs[0].amount,costs[1].type,"
    "costs[1].amount,tags[0],tags[1],flags[0],flags[1],counters[0],waves[0].size,waves[0].rewards[0].type,"
    "waves[0].rewards[0].amount,waves[1].size,waves[1].rewards[0].type,waves[1].rewards[0].amount\n";

TEST_F(CsvBinderTest, BindsEveryKindOfMember) {
    std::string text =
        std::string(kFullHeader) +
        "7,\"2,5\",TRUE, Archer ,Ranged,gems,3,gold,10,wood,4,1,2,1,false,SIEGE,5,gold,1,6,gems,2\n";

    std::vector<Unit> units = Bind(text, "ru-RU");

    EXPECT_TRUE(_ok);
    EXPECT_TRUE(_report.missingColumns.empty());
    ASSERT_EQ(units.size(), 1u);
    const Unit& unit = units[0];
    EXPECT_EQ(unit.id, 7);
    EXPECT_EQ(unit.speed, 2.5f);
    EXPECT_TRUE(unit.flying);
    EXPECT_EQ(unit.name, " Archer ");
    EXPECT_EQ(unit.kind, Kind::Ranged);
    EXPECT_EQ(unit.reward, (Cost{"gems", 3}));
    EXPECT_EQ(unit.costs, (std::vector<Cost>{{"gold", 10}, {"wood", 4}}));
    EXPECT_EQ(unit.tags, (std::vector<int>{1, 2}));
    EXPECT_EQ(unit.flags, (std::vector<bool>{true, false}));
    EXPECT_EQ(unit.counters, (std::vector<Kind>{Kind::Siege}));
    ASSERT_EQ(unit.waves.size(), 2u);
    EXPECT_EQ(unit.waves[1].size, 6);
    EXPECT_EQ(unit.waves[1].rewards, (std::vector<Cost>{{"gems", 2}}));
}

TEST_F(CsvBinderTest, EmptyCellsKeepDefaultsAndListsEndAtTheLastFilledElement) {
    std::string text = std::string(kFullHeader) +
                       "1,,,,,,,gold,5,,,3,,,,,,,,,,\n"
                       "2, ,\t,,,,,,,,,,,,,,,,,,,\n";

    std::vector<Unit> units = Bind(text);

    EXPECT_TRUE(_ok) << (_report.errors.empty() ? "" : _report.errors[0].message);
    ASSERT_EQ(units.size(), 2u);
    EXPECT_EQ(units[0].speed, 1.0f);
    EXPECT_EQ(units[0].name, "unnamed");
    EXPECT_EQ(units[0].reward, Cost());
    EXPECT_EQ(units[0].costs, (std::vector<Cost>{{"gold", 5}}));
    EXPECT_EQ(units[0].tags, (std::vector<int>{3}));
    EXPECT_TRUE(units[0].waves.empty());
    EXPECT_EQ(units[1].speed, 1.0f);
    EXPECT_FALSE(units[1].flying);
    EXPECT_TRUE(units[1].costs.empty());
}

TEST_F(CsvBinderTest, PartlyFilledListElementKeepsDefaultsForItsBlankMembers) {
    std::vector<Unit> units = Bind("id,costs[0].type,costs[0].amount\n1,,9\n");

    ASSERT_EQ(units.size(), 1u);
    // One filled member is enough to create the element, and its blank type falls back to the
    // default "gold".
    EXPECT_EQ(units[0].costs, (std::vector<Cost>{{"gold", 9}}));
}

TEST_F(CsvBinderTest, MissingColumnsAreReportedOnceAndExtraColumnsIgnored) {
    std::vector<Unit> units = Bind("id,comment,speed_old,reward.kind\n1,x,3\n2,y,4\n3,z,5\n");

    EXPECT_TRUE(_ok);
    ASSERT_EQ(units.size(), 3u);
    EXPECT_EQ(units[2].id, 3);
    EXPECT_EQ(units[2].speed, 1.0f);
    // A list with no column at all is reported through the names of its element 0, including the
    // members of lists inside it.
    const std::vector<std::string> missing = {"speed",
                                              "flying",
                                              "name",
                                              "kind",
                                              "reward.type",
                                              "reward.amount",
                                              "costs[0].type",
                                              "costs[0].amount",
                                              "tags[0]",
                                              "flags[0]",
                                              "counters[0]",
                                              "waves[0].size",
                                              "waves[0].rewards[0].type",
                                              "waves[0].rewards[0].amount"};
    EXPECT_EQ(_report.missingColumns, missing);
    // The equal counts show one warning for each missing column, not one for each of the three
    // rows, and none for the extra columns.
    EXPECT_EQ(_log.Warnings().size(), missing.size());
}

TEST_F(CsvBinderTest, BadCellsAreCountedWithRowAndColumnAndTheRestStillBinds) {
    struct Case {
        const char* header;
        const char* cell;
        const char* column;
        // The value for the first, valid row. Enum columns override it because "1" is not one of
        // their names.
        const char* good = "1";
    };
    const Case cases[] = {
        {"id", "seven", "id"},
        {"id", "1.5", "id"},
        {"id", "99999999999", "id"},
        {"speed", "1,5", "speed"},
        {"speed", "fast", "speed"},
        {"flying", "yes", "flying"},
        {"kind", "archer", "kind", "siege"},
        {"reward.amount", "x", "reward.amount"},
        {"costs[0].amount", "-", "costs[0].amount"},
        {"tags[0]", "1e2", "tags[0]"},
        {"flags[0]", "2", "flags[0]"},
        {"counters[0]", "melee2", "counters[0]", "Melee"},
        {"waves[0].rewards[0].amount", "lots", "waves[0].rewards[0].amount"},
    };
    for (const Case& c : cases) {
        // The fixture lives through the whole loop, so without this a warning from an earlier case
        // could satisfy the search below.
        _log.Clear();
        std::string text =
            std::string("name,") + c.header + "\nfirst," + c.good + "\n\nsecond,\"" + c.cell + "\"\n";

        std::vector<Unit> units = Bind(text);

        EXPECT_FALSE(_ok) << c.header << " '" << c.cell << "'";
        ASSERT_EQ(_report.ErrorCount(), 1) << c.header << " '" << c.cell << "'";
        EXPECT_TRUE(HasError(4, c.column)) << _report.errors[0].row << " " << _report.errors[0].column;
        ASSERT_EQ(units.size(), 2u);
        EXPECT_EQ(units[1].name, "second");
        std::string logged = std::string("CsvBinder->TryBind: units.csv row 4 column '") + c.column + "': '";
        bool found = false;
        // The columns absent from this short header log warnings too, so the wanted one is
        // searched for instead of expected first. rfind with position 0 tests for a prefix.
        for (const std::string& warning : _log.Warnings()) {
            found = found || warning.rfind(logged, 0) == 0;
        }
        EXPECT_TRUE(found) << logged;
    }
}

TEST_F(CsvBinderTest, BlankListElementBeforeAFilledOneIsAnError) {
    std::vector<Unit> units = Bind(
        "id,costs[0].type,costs[0].amount,costs[1].type,costs[1].amount,tags[0],tags[1]\n"
        "1,,,wood,4,,7\n");

    EXPECT_FALSE(_ok);
    // A blank element gives one error, on its first column, not one for each member: costs[0] has
    // two blank cells but counts once.
    EXPECT_EQ(_report.ErrorCount(), 2);
    EXPECT_TRUE(HasError(2, "costs[0].type"));
    EXPECT_TRUE(HasError(2, "tags[0]"));
    ASSERT_EQ(units.size(), 1u);
    // The blank element keeps its place, so wood stays at index 1 instead of sliding to 0.
    EXPECT_EQ(units[0].costs.size(), 2u);
}

TEST_F(CsvBinderTest, HeaderProblemsAreErrorsOnTheHeaderRow) {
    std::vector<Unit> units = Bind("\nid,tags[0],tags[2],id,costs[1].amount\n1,5,6,2,3\n");

    EXPECT_FALSE(_ok);
    EXPECT_TRUE(HasError(2, "tags[2]"));
    EXPECT_TRUE(HasError(2, "id"));
    EXPECT_TRUE(HasError(2, "costs[1].amount"));
    EXPECT_EQ(_report.ErrorCount(), 3);
    ASSERT_EQ(units.size(), 1u);
    // The first of two equal columns wins, so the later 2 does not overwrite the 1. The values
    // under the columns after a gap are dropped.
    EXPECT_EQ(units[0].id, 1);
    EXPECT_EQ(units[0].tags, (std::vector<int>{5}));
    EXPECT_TRUE(units[0].costs.empty());
}

TEST_F(CsvBinderTest, AFilledCellPastTheHeaderIsAnErrorButEmptyOnesAreNot) {
    std::vector<Unit> units = Bind("id,name\n1,a,,\n2,b,c\n");

    EXPECT_EQ(_report.ErrorCount(), 1);
    EXPECT_TRUE(HasError(3, "#3"));
    ASSERT_EQ(units.size(), 2u);
    EXPECT_EQ(units[1].name, "b");
}

TEST_F(CsvBinderTest, ShortRowsReadMissingCellsAsEmpty) {
    std::vector<Unit> units = Bind("id,name,speed\n4\n");

    EXPECT_TRUE(_ok);
    ASSERT_EQ(units.size(), 1u);
    EXPECT_EQ(units[0].id, 4);
    EXPECT_EQ(units[0].name, "unnamed");
}

TEST_F(CsvBinderTest, ColumnNamesThatAreNotPathsAreIgnored) {
    std::vector<Unit> units =
        Bind("id,tags[,tags[x],tags[-1],tags[0]],.id,id.,tags[100000]\n1,2,3,4,5,6,7,8\n");

    EXPECT_TRUE(_ok);
    ASSERT_EQ(units.size(), 1u);
    EXPECT_EQ(units[0].id, 1);
    EXPECT_TRUE(units[0].tags.empty());
}

TEST_F(CsvBinderTest, ABinderIsReusableAndStartsEachBindFresh) {
    Bind("id\nx\n");
    // Makes sure the report really held an error before the second bind is expected to start from
    // zero.
    ASSERT_FALSE(_ok);

    std::vector<Unit> units = Bind("id\n3\n");

    EXPECT_EQ(_report.ErrorCount(), 0);
    ASSERT_EQ(units.size(), 1u);
    EXPECT_EQ(units[0].id, 3);
}

}  // namespace
}  // namespace platform
