#pragma once

#include "core/monitor_item.h"
#include "core/monitor_status.h"
#include "core/translator.h"

#include <QWidget>

class QLabel;
class QPushButton;

namespace vantrel {

/// The top of the detail view: a monitor's name and address, what can be done with it, and its status badge.
class DetailHeader : public QWidget {
    Q_OBJECT

public:
    explicit DetailHeader(const Translator& translator);

    /// Asks the user to pick a monitor.
    void show_empty();
    /// With a badge that says "loading".
    void show_monitor(const MonitorItem& monitor);
    void show_status(MonitorStatus status);
    void show_load_failure();

signals:
    void back_clicked();
    void pause_clicked();
    void edit_clicked();
    void clone_clicked();
    void delete_clicked();

private:
    void _set_badge(const QString& text, const QColor& background, const QColor& color);

    const Translator& _translator;
    QLabel* _name_label;
    QLabel* _url_label;
    QPushButton* _back_btn;
    QPushButton* _pause_btn;
    QLabel* _status_badge;
    QLabel* _interval_label;
    /// What is there only while a monitor is shown, apart from the back button.
    QWidget* _monitor_rows;
};

} // namespace vantrel
