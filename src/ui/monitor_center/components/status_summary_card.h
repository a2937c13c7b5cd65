#pragma once

#include "core/monitor_status.h"
#include "core/translator.h"

#include <QFrame>

#include <map>

class QLabel;

namespace vantrel {

/// The counter tile of one monitor status. Its object name is the status key and "_card".
class StatusSummaryCard : public QFrame {
    Q_OBJECT

public:
    StatusSummaryCard(const Translator& translator, MonitorStatus status, QWidget* parent = nullptr);

    int count() const { return _count; }
    void update_count(int new_count);

private:
    void _update_accessible_name();

    int _count = 0;
    QLabel* _title_label = nullptr;
    QLabel* _count_label = nullptr;
};

/// One card for each status, side by side.
class StatusCards : public QWidget {
public:
    StatusCards(const Translator& translator, int spacing, QWidget* parent = nullptr);

    StatusCounts counts() const;
    void update_counts(const StatusCounts& counts);

private:
    std::map<MonitorStatus, StatusSummaryCard*> _cards;
};

} // namespace vantrel
