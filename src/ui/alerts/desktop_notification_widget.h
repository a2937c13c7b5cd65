#pragma once

#include "core/monitor_status.h"
#include "core/translator.h"

#include <QWidget>

namespace vantrel {

/// The pop-up in the bottom-right corner of the screen. It closes after five seconds or at a click, and then deletes
/// itself. Its texts stay in the language in which it was made.
class DesktopNotificationWidget : public QWidget {
    Q_OBJECT

public:
    DesktopNotificationWidget(const QString& title, const QString& message, MonitorStatus status,
                              const Translator& translator);

protected:
    void mousePressEvent(QMouseEvent* event) override;

private:
    void _position_notification();
};

} // namespace vantrel
