#include "ui/monitor_center/dashboard/hover_title_bar.h"

#include "ui/common/controls.h"
#include "ui/common/layout.h"

namespace vantrel {
namespace {

using namespace std::chrono_literals;

constexpr int HEIGHT = 60;
constexpr int TOP_BAND = 5;
constexpr QPoint PARKED(0, -HEIGHT);
constexpr QPoint SHOWN(0, 0);

} // namespace

QString dashboard_title(const Translator& translator)
{
    return translator.text("app_title") + " · " + translator.text("monitor_center");
}

HoverTitleBar::HoverTitleBar(const Translator& translator, QWidget* window) : QFrame(window)
{
    setObjectName("title_bar");
    QLabel* title_label = plain_label(QString(), theme::heading(theme::FOREGROUND, 20));
    follow_language(translator, title_label, [=, &translator] { title_label->setText(dashboard_title(translator)); });
    QPushButton* close_btn = push_button(
        "close_btn", {translator, "close_fullscreen", "✕ "},
        theme::button(
            {.background = theme::ALARM, .hover = theme::ALARM_HOVER, .color = theme::FOREGROUND, .font_size = 13}));
    // It is mostly out of sight; the keyboard has Escape.
    close_btn->setFocusPolicy(Qt::NoFocus);
    setLayout(row({title_label, STRETCH, close_btn}, {.margins = Margins(20, 0, 20, 0)}));

    QColor background = theme::PANEL;
    background.setAlphaF(0.95F);
    setStyleSheet(theme::sheet("#title_bar { background-color: %1; border-bottom: 2px solid $ACCENT; }")
                      .arg(background.name(QColor::HexArgb)));
    setFixedHeight(HEIGHT);
    move(PARKED);

    _animation.setDuration(300);
    _hide_timer.setObjectName("hide_timer");
    _hide_timer.setSingleShot(true);
    _hide_timer.setInterval(5s);
    connect(&_hide_timer, &QTimer::timeout, this, &HoverTitleBar::_hide_title_bar);
    connect(close_btn, &QPushButton::clicked, this, &HoverTitleBar::close_clicked);
}

void HoverTitleBar::follow_pointer(int y)
{
    if (y <= TOP_BAND && !_is_title_bar_visible) {
        _show_title_bar();
    } else if (y > TOP_BAND && _is_title_bar_visible && y > geometry().bottom()) {
        _hide_timer.start();
    }
}

void HoverTitleBar::stop()
{
    _hide_timer.stop();
    _animation.stop();
}

void HoverTitleBar::_show_title_bar()
{
    _is_title_bar_visible = true;
    _slide(PARKED, SHOWN, QEasingCurve::OutCubic);
}

void HoverTitleBar::_hide_title_bar()
{
    _is_title_bar_visible = false;
    _slide(SHOWN, PARKED, QEasingCurve::InCubic);
}

void HoverTitleBar::_slide(QPoint from, QPoint to, QEasingCurve::Type curve)
{
    stop();
    _animation.setStartValue(from);
    _animation.setEndValue(to);
    _animation.setEasingCurve(curve);
    _animation.start();
}

} // namespace vantrel
