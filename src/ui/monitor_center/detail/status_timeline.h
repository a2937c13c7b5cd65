#pragma once

#include "core/translator.h"

#include <QFrame>
#include <QList>

class QLabel;

namespace vantrel {

/// Recent results as a row of green and red dots, above a caption that names the range.
class StatusTimeline : public QFrame {
    Q_OBJECT

public:
    enum class Result { up, down };

    explicit StatusTimeline(const Translator& translator, QWidget* parent = nullptr);

    /// The first 50 are drawn, from the left.
    void set_status_history(const QList<Result>& history, int hours = 24);
    /// Keeps the caption.
    void clear();
    QList<Result> status_history() const;

private:
    class Dots;

    Dots* _dots;
    QLabel* _time_label;
};

} // namespace vantrel
