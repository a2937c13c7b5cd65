#include "ui/alerts/desktop_notification_widget.h"

#include "core/text.h"
#include "ui/common/controls.h"
#include "ui/common/layout.h"
#include "ui/common/theme.h"

#include <QGuiApplication>
#include <QScreen>
#include <QTimer>

#include <algorithm>

using namespace std::chrono_literals;

namespace vantrel {
namespace {

constexpr auto LIFETIME = 5000ms;
constexpr int MINIMUM_WIDTH = 320;
constexpr int RIGHT_GAP = 20;
constexpr int BOTTOM_GAP = 80;
constexpr qsizetype LONGEST_TITLE = 80;
constexpr qsizetype LONGEST_MESSAGE = 500;

/// The pop-up grows with its texts, and one of thousands of characters would make it too large to draw.
QString shortened(const QString& text, qsizetype longest)
{
    return code_point_count(text) > longest ? first_code_points(text, longest) + "…" : text;
}

QLabel* status_badge(MonitorStatus status, const Translator& translator)
{
    const bool recovered = status == MonitorStatus::normal;
    const QString colors =
        recovered ? "background-color: $HEALTHY; color: $WINDOW;" : "background-color: $ALARM; color: $FOREGROUND;";
    auto* badge = plain_label(
        (recovered ? "✓ " : "⚠ ") + translator.text(status_key(status)),
        theme::sheet(colors + " padding: 2px 8px; border-radius: 4px; font-size: 12px; font-weight: bold;"));
    badge->setObjectName("notification_badge");
    return badge;
}

QString card_style()
{
    QColor background = theme::PANEL;
    background.setAlphaF(0.95F);
    return "background-color: " + background.name(QColor::HexArgb) + "; border-radius: 8px;";
}

} // namespace

DesktopNotificationWidget::DesktopNotificationWidget(const QString& title, const QString& message, MonitorStatus status,
                                                     const Translator& translator)
    : QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint | Qt::ToolTip)
{
    setObjectName("desktop_notification");
    setAttribute(Qt::WA_TranslucentBackground);
    setAttribute(Qt::WA_DeleteOnClose);

    auto* header = plain_label(translator.text("monitor_notification"), theme::heading(theme::FOREGROUND));
    auto* name = plain_label(shortened(title, LONGEST_TITLE), theme::heading(theme::ACCENT, 16));
    auto* details =
        plain_label(shortened(message, LONGEST_MESSAGE), theme::text({.color = theme::TEXT_SECONDARY, .size = 12}));
    details->setWordWrap(true);
    auto* card = frame(column({row({status_badge(status, translator), header, STRETCH}), name, details},
                              {.margins = 15, .spacing = 10}),
                       card_style());
    setLayout(column({card}, {.margins = 10, .spacing = 8}));

    adjustSize();
    if (width() < MINIMUM_WIDTH) {
        setFixedWidth(MINIMUM_WIDTH);
    }
    _position_notification();
    QTimer::singleShot(LIFETIME, this, &QWidget::close);
}

void DesktopNotificationWidget::mousePressEvent(QMouseEvent* /*event*/)
{
    close();
}

void DesktopNotificationWidget::_position_notification()
{
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        const QSize area = screen->availableSize();
        // However long the texts are, the status and the name stay on the screen.
        move(std::max(0, area.width() - width() - RIGHT_GAP), std::max(0, area.height() - height() - BOTTOM_GAP));
    }
}

} // namespace vantrel
