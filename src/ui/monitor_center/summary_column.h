#pragma once

#include "core/monitor_status.h"
#include "core/translator.h"

#include <QWidget>

class QPushButton;

namespace vantrel {

class MonitorLogModel;
class StatusCards;

/// What the page's right column shows unless a form or a monitor's details take it: the status cards and the live log.
class SummaryColumn : public QWidget {
    Q_OBJECT

public:
    SummaryColumn(const Translator& translator, MonitorLogModel& log, QWidget* parent = nullptr);

    StatusCards& status_cards() const { return *_status_cards; }
    QPushButton& fullscreen_btn() const { return *_fullscreen_btn; }

    /// The log takes 65 % of the window's height, within 250 to 700 pixels and as far as there is room.
    void resize_monitor_log_height(int window_height);

private:
    StatusCards* _status_cards = nullptr;
    QPushButton* _fullscreen_btn;
    QWidget* _monitor_group = nullptr;
};

} // namespace vantrel
