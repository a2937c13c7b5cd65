#include "store/path_helper.h"

#include "core/console.h"
#include "core/guard.h"
#include "core/text.h"
#include "store/database_manager.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QScopeGuard>

namespace vantrel {
namespace {

namespace fs = std::filesystem;

constexpr char TAG[] = "[数据迁移]";

// Through a temporary name, so that a copy that breaks off is never taken for the database.
void copy_database(const QString& old_path, const QString& new_path)
{
    ensure_dir_exists(QFileInfo(new_path).absolutePath());
    const QString temporary = QStringLiteral("%1.%2.part").arg(new_path).arg(QCoreApplication::applicationPid());
    const QScopeGuard clean_up([&] { QFile::remove(temporary); });

    QFile source(old_path);
    if (!source.copy(temporary)) {
        throw Error(source.errorString());
    }
    fs::permissions(to_path(temporary), fs::perms::owner_write, fs::perm_options::add);
    fs::last_write_time(to_path(temporary), fs::last_write_time(to_path(old_path)));

    // Unlike the standard library's, this rename never replaces a file.
    QFile copy(temporary);
    if (!copy.rename(new_path)) {
        throw Error(copy.errorString());
    }
}

qint64 count_monitor_history(const QString& path)
{
    const WaitLimit limit{.deadline = real_clock().steady_now() + DatabaseManager::DEFAULT_WAIT_LIMIT};
    return Connection(path, Connection::Mode::read_only, limit).count("SELECT COUNT(*) FROM monitor_history");
}

void compare_histories(const QString& old_path, const QString& new_path)
{
    constexpr int FAR_MORE = 10;
    const qint64 old_count = count_monitor_history(old_path);
    const qint64 new_count = count_monitor_history(new_path);
    if (old_count > new_count * FAR_MORE) {
        console::line(
            TAG,
            QStringLiteral("新数据库记录数(%1)远少于旧数据库(%2)，已保留现有数据库").arg(new_count).arg(old_count));
    }
}

} // namespace

QString get_user_data_dir(const QString& app_name)
{
    return from_path(platform::user_data_folder(to_path(app_name)));
}

QString ensure_dir_exists(const QString& path)
{
    std::error_code error;
    if (!fs::exists(to_path(path), error)) {
        fs::create_directories(to_path(path), error);
    }
    if (error) {
        throw StoreError(StoreError::Kind::open, QString::fromLocal8Bit(error.message().c_str()));
    }
    return path;
}

QString migrate_database_if_needed(const QString& old_path, const QString& new_path)
{
    if (!QFileInfo::exists(old_path)) {
        return new_path;
    }
    if (QFileInfo::exists(new_path)) {
        guarded(TAG + QStringLiteral(" 检查记录数失败"), [&] { compare_histories(old_path, new_path); });
    } else if (guarded(TAG + QStringLiteral(" 迁移失败"), [&] { copy_database(old_path, new_path); })) {
        console::line(TAG, QStringLiteral("已将数据库从 %1 迁移到 %2").arg(old_path, new_path));
    }
    return new_path;
}

QString get_database_path(const QString& db_name, const QString& app_name)
{
    const QString folder = get_user_data_dir(app_name);
    const QString path = from_path(to_path(folder) / to_path(db_name));
    try {
        ensure_dir_exists(folder);
    } catch (const StoreError& error) {
        throw StoreError(error.kind(), path + ": " + error_text(error));
    }
    return migrate_database_if_needed(db_name, path);
}

} // namespace vantrel
