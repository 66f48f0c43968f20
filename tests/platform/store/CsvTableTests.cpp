/*
 * CSV text goes through CsvTable::TryParse, and the tests look at the header, the cells and the
 * line numbers that come out. Quoting, line ends, byte order marks and blank rows are covered
 * first, then malformed texts. A failed parse must leave the table it was given as it was and log
 * one warning that names the source and the line.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/LogCapture.h"
#include "platform/core/Log.h"
#include "platform/store/CsvTable.h"

namespace platform {
namespace {

using Cells = std::vector<std::string>;

class CsvTableTest : public ::testing::Test {
protected:

    CsvTable Parse(std::string_view text) {
        CsvTable table;
        EXPECT_TRUE(CsvTable::TryParse(text, "units.csv", table))
            << (_log.Warnings().empty() ? "" : _log.Warnings().back());
        return table;
    }

    testing_support::LogCapture _log;
};

TEST_F(CsvTableTest, ReadsQuotedCellsWithQuotesCommasAndLineBreaks) {
    CsvTable table = Parse(
        "id,text,note\n"
        "1,\"say \"\"hi\"\", then go\",plain\n"
        "2,\"two\nlines\",\"\"\n"
        "3,\"crlf\r\ninside\",x\n");

    ASSERT_EQ(table.Rows().size(), 3u);
    EXPECT_EQ(table.Rows()[0].cells, (Cells{"1", "say \"hi\", then go", "plain"}));
    EXPECT_EQ(table.Rows()[1].cells, (Cells{"2", "two\nlines", ""}));
    // CRLF inside a quoted cell is read as a single line feed.
    EXPECT_EQ(table.Rows()[2].cells, (Cells{"3", "crlf\ninside", "x"}));
    EXPECT_EQ(table.Rows()[0].line, 2);
    EXPECT_EQ(table.Rows()[1].line, 3);
    EXPECT_EQ(table.Rows()[2].line, 5);
}

TEST_F(CsvTableTest, LineEndsByteOrderMarkAndBlankRowsDoNotChangeTheCells) {
    const std::string texts[] = {
        "id,name\n1,a\n2,b\n",           "id,name\r\n1,a\r\n2,b\r\n",          "id,name\r1,a\r2,b",
        "\xef\xbb\xbfid,name\n1,a\n2,b", "\n\nid,name\n\n1,a\n,\n\r\n2,b\n\n", " id , name\t\n1,a\n2,b\n",
    };
    for (const std::string& text : texts) {
        CsvTable table = Parse(text);

        EXPECT_EQ(table.Header(), (Cells{"id", "name"}));
        ASSERT_EQ(table.Rows().size(), 2u);
        EXPECT_EQ(table.Rows()[0].cells, (Cells{"1", "a"}));
        EXPECT_EQ(table.Rows()[1].cells, (Cells{"2", "b"}));
    }
}

TEST_F(CsvTableTest, KeepsCellsExactlyAndRowsAsWideAsWritten) {
    // Unlike header names, cells keep their spaces, and a cell with one space is enough to keep
    // its row. The last row is dropped, since a quoted empty cell is still empty.
    CsvTable table = Parse("a,b,c\n , x ,\n1\n1,2,3,4\n\"\",,\n");

    ASSERT_EQ(table.Rows().size(), 3u);
    EXPECT_EQ(table.Rows()[0].cells, (Cells{" ", " x ", ""}));
    EXPECT_EQ(table.Rows()[1].cells, (Cells{"1"}));
    EXPECT_EQ(table.Rows()[2].cells, (Cells{"1", "2", "3", "4"}));
    EXPECT_EQ(table.ColumnIndex("b"), 1);
    EXPECT_EQ(table.ColumnIndex("missing"), -1);
    EXPECT_EQ(table.Source(), "units.csv");
}

TEST_F(CsvTableTest, HeaderOnlyGivesNoRows) {
    CsvTable table = Parse("id,name");

    EXPECT_EQ(table.Header(), (Cells{"id", "name"}));
    EXPECT_TRUE(table.Rows().empty());
    EXPECT_EQ(table.HeaderLine(), 1);
}

TEST_F(CsvTableTest, MalformedTextFailsWithItsLine) {
    const std::pair<std::string, std::string> cases[] = {
        {"", "line 1: no header"},
        {"\xef\xbb\xbf", "line 1: no header"},
        {"\n\n,,\n", "line 1: no header"},
        {"id,name\n1,ab\"c\n", "line 2: a quote inside an unquoted cell"},
        {"id,name\n1,\"ab\"c\n", "line 2: text after the closing quote"},
        {"id,name\n1,a\n2,\"never\nclosed,\n3,c\n", "line 3: a quoted cell is never closed"},
    };
    for (const auto& [text, reason] : cases) {
        CsvTable table;
        // Fills the table first, so that the check of Source below can tell an untouched table
        // from a cleared one.
        ASSERT_TRUE(CsvTable::TryParse("keep\n1", "old.csv", table));
        _log.Clear();

        EXPECT_FALSE(CsvTable::TryParse(text, "units.csv", table)) << text;

        EXPECT_EQ(table.Source(), "old.csv");
        ASSERT_EQ(_log.Warnings().size(), 1u) << text;
        EXPECT_EQ(_log.Warnings()[0].rfind("CsvTable->TryParse: units.csv " + reason, 0), 0u) << _log.Warnings()[0];
    }
}

}  // namespace
}  // namespace platform
