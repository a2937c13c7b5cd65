#include "core/text.h"
#include "store/path_helper.h"
#include "store/store_test.h"
#include "support/console_capture.h"

#include <QDir>

namespace vantrel::test {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::IsEmpty;

void make_database(const QString& path, int history_rows)
{
    Stores stores(path, real_clock());
    for (int row = 0; row < history_rows; ++row) {
        stores.monitor_history.add_monitor_history_record(1, "status_normal");
    }
}

class DatabasePath : public testing::Test {
protected:
    DatabasePath() { QDir::setCurrent(make_temporary_folder()); }
    ~DatabasePath() override { QDir::setCurrent(_previous_folder); }

    QStringList data_files() const { return QDir(folder).entryList(QDir::Files); }

    const QString base = make_temporary_folder() + "/用户";
    const QString folder = base + "/tevo-vantrel";
    const QString path = folder + "/check_history.db";
    const QString legacy = "check_history.db";
    ConsoleCapture console;

private:
    const QString _previous_folder = QDir::currentPath();
    const ScopedEnvironment _data{"LOCALAPPDATA", base.toStdString()};
};

TEST_F(DatabasePath, IsInANewDataFolder)
{
    EXPECT_EQ(get_database_path(), path);
    EXPECT_TRUE(QDir(folder).exists());
    EXPECT_THAT(console.lines(), IsEmpty());
}

TEST_F(DatabasePath, AFolderThatCannotBeCreatedIsReportedWithTheFile)
{
    write_file(base, "a file");

    EXPECT_THAT([] { get_database_path(); },
                testing::ThrowsMessage<StoreError>(path.toStdString() + ": Not a directory"));
}

TEST_F(DatabasePath, ALegacyFileIsCopiedOnceAndTheCopyIsWritable)
{
    make_database(legacy, 2);
    const auto written = fs::file_time_type::clock::now() - 48h;
    fs::last_write_time(to_path(legacy), written);
    fs::permissions(to_path(legacy), fs::perms::owner_read);

    get_database_path();
    get_database_path();

    EXPECT_THAT(console.lines(), ElementsAre("[数据迁移] 已将数据库从 check_history.db 迁移到 " + path));
    EXPECT_THAT(data_files(), ElementsAre("check_history.db"));
    EXPECT_TRUE(read_file(path) == read_file(legacy));
    // Windows keeps the time in coarser steps than it is given.
    EXPECT_TRUE(fs::last_write_time(to_path(path)) == fs::last_write_time(to_path(legacy)));
#ifdef _WIN32
    // Windows knows only whether a file is read-only.
    EXPECT_NE(fs::status(to_path(path)).permissions() & fs::perms::owner_write, fs::perms::none);
#else
    EXPECT_EQ(fs::status(to_path(path)).permissions(), fs::perms::owner_read | fs::perms::owner_write);
#endif
}

TEST_F(DatabasePath, AnExistingDatabaseIsNeverReplaced)
{
    make_database(get_database_path(), 1);
    const QByteArray current = read_file(path);

    make_database(legacy, 11);
    get_database_path();
    write_file(legacy, QByteArray(4096, 'x'));
    get_database_path();

    EXPECT_TRUE(read_file(path) == current);
    EXPECT_THAT(console.lines(), ElementsAre("[数据迁移] 新数据库记录数(1)远少于旧数据库(11)，已保留现有数据库",
                                             "[数据迁移] 检查记录数失败: file is not a database"));
}

TEST_F(DatabasePath, ACopyThatBreaksOffLeavesNothing)
{
    REQUIRE_PRIVATE_NETWORK();
    make_database(legacy, 1);
    const SmallDisk disk(ensure_dir_exists(folder), 16);

    EXPECT_EQ(get_database_path(), path);

    EXPECT_THAT(console.lines(), ElementsAre(HasText("[数据迁移] 迁移失败: ")));
    EXPECT_THAT(data_files(), IsEmpty());
}

} // namespace
} // namespace vantrel::test
