// The opponents' database on disk: every change that must survive a killed app is in the file at
// once, written through a temporary file so a failed write leaves the old file whole; a pause
// writes it too; the next start reads the same opponents and database id, a broken file starts
// over with a new id.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "pvp/matches/support/PvpRig.h"
#include "support/LogCapture.h"

namespace brevok::Pvp {
namespace {

// Each test changes opponents through the rig and then compares three views of them: the model in
// memory, the file as _rig.FileEnemies() reads it, and what _rig.data holds after _rig.Restart.
// File() is the real database path in the rig's data folder, so a test can check it, break it or
// delete it between two starts.
class PvpEnemiesDataControllerTest : public ::testing::Test {
protected:
    std::filesystem::path File() const { return _rig.files.DataFolder / PvpEnemiesDataController::FileName; }

    testing::PvpRig _rig;
};

TEST_F(PvpEnemiesDataControllerTest, AFilledLeagueIsInTheFileAtOnceAndTheNextStartReadsItBack) {
    const int databaseId = _rig.data->DatabaseId();
    EXPECT_TRUE(_rig.store.HasKey(PvpEnemiesDataController::DatabaseIdKey));
    // The database id is put in the store before any opponent is saved, so the key can exist while
    // the file does not.
    EXPECT_FALSE(std::filesystem::exists(File()));

    // No Save follows this call: filling the league has to write the file by itself.
    _rig.enemies->NormalizeEnemiesCountInLeague(1, 4, true, false);

    const std::vector<PvpEnemyModel> saved = _rig.FileEnemies();
    ASSERT_EQ(saved.size(), 4u);
    EXPECT_EQ(saved, _rig.data->Model().Enemies());
    // A finished save leaves no temporary file beside the real one.
    EXPECT_FALSE(std::filesystem::exists(File().string() + ".tmp"));

    _rig.Restart();
    EXPECT_EQ(_rig.data->Model().Enemies(), saved);
    EXPECT_EQ(_rig.data->DatabaseId(), databaseId);
    // Four opponents were made, so the next id is 5. Getting 5 after a restart shows that the id
    // counter was read back too and old ids are not handed out again.
    EXPECT_EQ(_rig.data->GetNewEnemyId(), 5);
}

TEST_F(PvpEnemiesDataControllerTest, AKilledAppKeepsWhatTheLastChangeSaved) {
    _rig.enemies->NormalizeEnemiesCountInLeague(0, 3, true, false);
    const std::vector<PvpEnemyModel> saved = _rig.data->Model().Enemies();

    // Nothing between the change and this restart asks for a save, so whatever comes back was
    // written by the change itself.
    _rig.Restart(false);

    EXPECT_EQ(_rig.data->Model().Enemies(), saved);
}

TEST_F(PvpEnemiesDataControllerTest, APauseWritesChangesThatNoSaveHasWrittenYet) {
    const int id = _rig.AddEnemy(120);
    // AddEnemy changes only memory, so this save is what puts the score of 120 in the file.
    _rig.data->Save();
    PvpEnemyModel enemy;
    int index = 0;
    ASSERT_TRUE(_rig.data->TryGetEnemyModel(id, enemy, index));
    // The lookup filled a separate model, so the new score reaches the database only through
    // TryChangeEnemy.
    enemy.Score = 180;
    ASSERT_TRUE(_rig.data->TryChangeEnemy(enemy));
    // TryChangeEnemy does not write: memory holds 180 while the file still says 120, and that gap
    // is what the pause has to close.
    EXPECT_EQ(_rig.FileEnemies().front().Score, 120);

    _rig.loop.SetPaused(true);

    EXPECT_EQ(_rig.FileEnemies().front().Score, 180);
}

TEST_F(PvpEnemiesDataControllerTest, AWriteThatFailsLeavesTheOldFileWhole) {
    _rig.AddEnemy(120);
    ASSERT_TRUE(_rig.data->Save());
    // From here memory holds two opponents and the file one, so a file damaged or replaced by the
    // failed save would show in the count below.
    _rig.AddEnemy(130);
    // A folder in the temporary file's place makes the write fail before the old file is touched.
    std::filesystem::create_directory(File().string() + ".tmp");
    testing_support::LogCapture log;

    EXPECT_FALSE(_rig.data->Save());

    EXPECT_EQ(_rig.FileEnemies().size(), 1u);
    ASSERT_EQ(log.Errors().size(), 1u);
    EXPECT_NE(log.Errors().front().find("PvpEnemiesDataController->Save"), std::string::npos);
}

TEST_F(PvpEnemiesDataControllerTest, ABrokenOrMissingFileStartsAnEmptyDatabaseWithANewId) {
    _rig.AddEnemy(120);
    _rig.data->Save();
    const int databaseId = _rig.data->DatabaseId();
    // The JSON stops inside the list. The unnamed stream closes at the end of the statement, so
    // the broken text is on disk before the restart reads it.
    std::ofstream(File(), std::ios::trunc) << "{\"_enemies\": [";
    testing_support::LogCapture log;

    _rig.Restart(false);

    EXPECT_EQ(_rig.data->Count(), 0);
    EXPECT_NE(_rig.data->DatabaseId(), databaseId);
    // The new id has to replace the old one in the store as well, or the two would disagree at the
    // next start.
    EXPECT_EQ(_rig.store.GetInt(PvpEnemiesDataController::DatabaseIdKey), _rig.data->DatabaseId());
    ASSERT_FALSE(log.Errors().empty());
    EXPECT_NE(log.Errors().front().find("PvpEnemiesDataController->TryLoadData: ["), std::string::npos);

    // The store still has the key at this point, so the second half shows that the stored id is
    // not kept when the file is gone.
    std::filesystem::remove(File());
    const int secondId = _rig.data->DatabaseId();
    _rig.Restart(false);
    EXPECT_NE(_rig.data->DatabaseId(), secondId);
}

TEST_F(PvpEnemiesDataControllerTest, AFileWithItsIdsOutOfOrderStillFindsEveryOpponent) {
    // Id 7 stands before id 3, so a lookup that relies on ascending ids would miss one of them.
    std::ofstream(File(), std::ios::trunc)
        << R"({"_enemies":[{"Id":7,"Nickname":"g","Score":5},{"Id":3,"Nickname":"c","Score":6}],"_lastEnemyId":9})";
    _rig.Restart(false);

    PvpEnemyModel enemy;
    int index = 0;
    ASSERT_TRUE(_rig.data->TryGetEnemyModel(3, enemy, index));
    EXPECT_EQ(enemy.Nickname, "c");
    // The index is the place in the file's order: id 3 is second, so 1.
    EXPECT_EQ(index, 1);
    // The next id comes from the saved counter, 9 + 1 = 10, and not from the highest id present,
    // which would give 8.
    EXPECT_EQ(_rig.data->GetNewEnemyId(), 10);
    _rig.data->RemoveEnemy(7);
    EXPECT_EQ(_rig.data->Count(), 1);
}

TEST_F(PvpEnemiesDataControllerTest, UnknownIdsChangeNothingAndRemovingOneIsACallerMistake) {
    _rig.AddEnemy(10);
    testing_support::LogCapture log;
    PvpEnemyModel enemy;
    // Starting at 7 makes it visible that a failed lookup sets the index to 0 and does not leave
    // it alone.
    int index = 7;
    EXPECT_FALSE(_rig.data->TryGetEnemyModel(99, enemy, index));
    EXPECT_EQ(index, 0);
    enemy.Id = 99;
    EXPECT_FALSE(_rig.data->TryChangeEnemy(enemy));
    EXPECT_EQ(log.Warnings().back(),
              "PvpEnemiesDataController->TryChangeEnemy->enemyId can't be changed=[99]");
    // Looking up or changing an unknown id returns false, but removing one throws, and the list
    // keeps its one opponent.
    EXPECT_THROW(_rig.data->RemoveEnemy(99), std::invalid_argument);
    EXPECT_EQ(_rig.data->Count(), 1);
}

}  // namespace
}  // namespace brevok::Pvp
