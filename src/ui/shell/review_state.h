#pragma once

#include "core/clock.h"

#include <QJsonObject>

namespace vantrel {

/// How much the program has been used, and when the user last answered the request for a review. It is kept in a small
/// JSON file, which is read once. A damaged file or key gets its default, and a failed save is only printed.
class ReviewState {
public:
    static constexpr int MIN_LAUNCHES = 5;
    static constexpr std::chrono::minutes MIN_USAGE{15};
    static constexpr std::chrono::days COOLDOWN{30};

    ReviewState(QString path, const Clock& clock);

    // Each of these saves.
    void update_launch_state();
    void add_usage(std::chrono::seconds usage);
    void record_answer();

    bool can_show_prompt() const;

private:
    void _save() const;

    const QString _path;
    const Clock& _clock;
    qint64 _launch_count = 0;
    std::chrono::seconds _total_usage{};
    QString _last_prompt_time;
    QString _last_launch_time;
    /// Written back as they were read.
    QJsonObject _other_keys;
};

} // namespace vantrel
