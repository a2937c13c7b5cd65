#pragma once

#include <QList>
#include <QString>

// A report as lines that know what they are. The text and the image are both made from these, so they say the same.

namespace vantrel {

enum class SingleLineKind {
    title,
    separator,
    info,
    status,
    port_heading,
    open_port,
    closed_port,
    certificate,
    footer,
    blank,
    other,
};

struct SingleLine {
    SingleLineKind kind;
    QString text;
};

/// The report of a quick check.
using SingleReport = QList<SingleLine>;

enum class Tone { good, bad, unclear, muted };

struct EntryLine {
    Tone tone;
    QString text;
};

/// One host or URL of a batch.
struct BatchEntry {
    QString heading;
    QList<EntryLine> lines;
};

struct BatchReport {
    QString title;
    QString time_line;
    QString count_line;
    QString results_title;
    QList<BatchEntry> entries;
    QString footer;
};

// No line feed follows the last line.
QString to_text(const SingleReport& report);
QString to_text(const BatchReport& report);

} // namespace vantrel
