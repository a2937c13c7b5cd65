#include "ui/common/toast.h"

#include "ui/common/controls.h"
#include "ui/common/layout.h"

#include <QGraphicsOpacityEffect>
#include <QPropertyAnimation>

namespace vantrel {
namespace {

constexpr int WIDTH = 300;
constexpr int DISTANCE_FROM_CORNER = 20;

} // namespace

ToastWidget::ToastWidget(QWidget* parent)
    : QWidget(parent, Qt::FramelessWindowHint | Qt::Tool),
      _message_label(plain_label({}, theme::sheet("color: $FOREGROUND; font-size: 13px; background: transparent;"))),
      _opacity_effect(new QGraphicsOpacityEffect(this)),
      _fade_in_animation(_make_fade(0, 1, 200)),
      _fade_out_animation(_make_fade(1, 0, 300))
{
    setAttribute(Qt::WA_TranslucentBackground);
    setAttribute(Qt::WA_ShowWithoutActivating);
    setFixedWidth(WIDTH);
    _message_label->setObjectName("message_label");
    _message_label->setWordWrap(true);

    // A translucent window paints no background of its own, so an inner frame carries it.
    QFrame* body =
        frame(column({_message_label}, {.margins = Margins(15, 12, 15, 12)}),
              theme::sheet("background-color: rgba(26, 26, 46, 0.95); border: 1px solid $ACCENT; border-radius: 8px;"));
    setLayout(column({body}, {.margins = 0}));
    _opacity_effect->setOpacity(0);
    body->setGraphicsEffect(_opacity_effect);

    _hide_timer.setSingleShot(true);
    connect(&_hide_timer, &QTimer::timeout, this, &ToastWidget::_start_fade_out);
    connect(_fade_out_animation, &QPropertyAnimation::finished, this, &QWidget::hide);
}

void ToastWidget::show_toast(const QString& message, int duration)
{
    _fade_out_animation->stop();
    _message_label->setText(message);
    ensurePolished();
    layout()->invalidate();
    resize(WIDTH, heightForWidth(WIDTH));
    if (const QWidget* panel = parentWidget()) {
        move(panel->mapToGlobal(QPoint(panel->width() - width() - DISTANCE_FROM_CORNER,
                                       panel->height() - height() - DISTANCE_FROM_CORNER)));
    }
    show();
    _fade_in_animation->start();
    _hide_timer.start(duration);
}

QPropertyAnimation* ToastWidget::_make_fade(double from, double to, int duration)
{
    auto* fade = new QPropertyAnimation(_opacity_effect, "opacity", this);
    fade->setStartValue(from);
    fade->setEndValue(to);
    fade->setDuration(duration);
    fade->setEasingCurve(QEasingCurve::InOutQuad);
    return fade;
}

void ToastWidget::_start_fade_out()
{
    _fade_out_animation->start();
}

} // namespace vantrel
