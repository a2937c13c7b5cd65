#include "ui/shell/review_state.h"

#include "core/console.h"

#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QSaveFile>

namespace vantrel {
namespace {

constexpr char LAUNCH_COUNT[] = "launch_count";
constexpr char TOTAL_USAGE_SECONDS[] = "total_usage_seconds";
constexpr char LAST_PROMPT_TIME[] = "last_prompt_time";
constexpr char LAST_LAUNCH_TIME[] = "last_launch_time";

QJsonObject read_object(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QJsonDocument::fromJson(file.readAll()).object() : QJsonObject();
}

qint64 to_count(const QJsonValue& value)
{
    // Far beyond any real count, and with room left to add to it.
    constexpr qint64 largest = qint64{1} << 48;
    return std::clamp<qint64>(value.toInteger(), 0, largest);
}

QString to_timestamp(const QJsonValue& value)
{
    return parse_stored_timestamp(value.toString()).isValid() ? value.toString() : QString();
}

QByteArray to_json(const QJsonValue& value)
{
    return QJsonDocument(QJsonArray{value}).toJson(QJsonDocument::Compact).sliced(1).chopped(1);
}

// QJsonDocument would sort the keys and indent by four.
QByteArray item_line(const QString& key, const QJsonValue& value)
{
    return "  " + to_json(key) + ": " + to_json(value);
}

} // namespace

ReviewState::ReviewState(QString path, const Clock& clock) : _path(std::move(path)), _clock(clock)
{
    QJsonObject stored = read_object(_path);
    _launch_count = to_count(stored.take(LAUNCH_COUNT));
    _total_usage = std::chrono::seconds(to_count(stored.take(TOTAL_USAGE_SECONDS)));
    _last_prompt_time = to_timestamp(stored.take(LAST_PROMPT_TIME));
    _last_launch_time = to_timestamp(stored.take(LAST_LAUNCH_TIME));
    _other_keys = stored;
}

void ReviewState::update_launch_state()
{
    ++_launch_count;
    _last_launch_time = stored_timestamp(_clock.wall_now());
    _save();
}

void ReviewState::add_usage(std::chrono::seconds usage)
{
    _total_usage += usage;
    _save();
}

void ReviewState::record_answer()
{
    _last_prompt_time = stored_timestamp(_clock.wall_now());
    _save();
}

bool ReviewState::can_show_prompt() const
{
    if (_launch_count < MIN_LAUNCHES || _total_usage < MIN_USAGE) {
        return false;
    }
    return _last_prompt_time.isEmpty() ||
           to_local_time(_clock.wall_now() - COOLDOWN) >= parse_stored_timestamp(_last_prompt_time);
}

void ReviewState::_save() const
{
    QByteArrayList items{
        item_line(LAUNCH_COUNT, _launch_count),
        item_line(TOTAL_USAGE_SECONDS, static_cast<qint64>(_total_usage.count())),
        item_line(LAST_PROMPT_TIME, _last_prompt_time),
        item_line(LAST_LAUNCH_TIME, _last_launch_time),
    };
    for (const QString& key : _other_keys.keys()) {
        items << item_line(key, _other_keys[key]);
    }

    QDir().mkpath(QFileInfo(_path).absolutePath());
    QSaveFile file(_path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Text) || file.write("{\n" + items.join(",\n") + "\n}") < 0 ||
        !file.commit()) {
        console::line("[评价提示]", "保存失败: " + file.errorString());
    }
}

} // namespace vantrel
