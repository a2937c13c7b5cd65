#include "report/report.h"

#include <QStringList>

namespace vantrel {

QString to_text(const SingleReport& report)
{
    QStringList lines;
    for (const SingleLine& line : report) {
        lines << line.text;
    }
    return lines.join(u'\n');
}

QString to_text(const BatchReport& report)
{
    QStringList lines{report.title, report.time_line, report.count_line, QString(), report.results_title};
    for (const BatchEntry& entry : report.entries) {
        lines << entry.heading;
        for (const EntryLine& line : entry.lines) {
            lines << line.text;
        }
        lines << QString();
    }
    lines << report.footer;
    return lines.join(u'\n');
}

} // namespace vantrel
