#pragma once

#include <QTimer>
#include <QWidget>

class QGraphicsOpacityEffect;
class QLabel;
class QPropertyAnimation;

namespace vantrel {

/// A short message that fades in at its parent's bottom right corner and out again. It never takes the focus.
class ToastWidget : public QWidget {
    Q_OBJECT

public:
    explicit ToastWidget(QWidget* parent = nullptr);

    void show_toast(const QString& message, int duration = 3000);

private:
    QPropertyAnimation* _make_fade(double from, double to, int duration);
    void _start_fade_out();

    QLabel* _message_label;
    QGraphicsOpacityEffect* _opacity_effect;
    QPropertyAnimation* _fade_in_animation;
    QPropertyAnimation* _fade_out_animation;
    QTimer _hide_timer;
};

} // namespace vantrel
