#pragma once

#include "core/translator.h"

#include <QFrame>
#include <QPropertyAnimation>
#include <QTimer>

namespace vantrel {

/// The dashboard's title bar. It waits above the window's top edge, slides in when the pointer touches that edge, and
/// slides out five seconds after the pointer last moved below it.
class HoverTitleBar : public QFrame {
    Q_OBJECT

public:
    HoverTitleBar(const Translator& translator, QWidget* window);

    /// For every move of the pointer, with its distance from the window's top.
    void follow_pointer(int y);
    /// Ends the countdown and the slide.
    void stop();

signals:
    void close_clicked();

private:
    void _show_title_bar();
    void _hide_title_bar();
    void _slide(QPoint from, QPoint to, QEasingCurve::Type curve);

    bool _is_title_bar_visible = false;
    QTimer _hide_timer{this};
    QPropertyAnimation _animation{this, "pos"};
};

/// Of the window and of its title bar.
QString dashboard_title(const Translator& translator);

} // namespace vantrel
