#pragma once

#include "core/translator.h"

#include <QPushButton>

class QLabel;

namespace vantrel {

class NotificationConfigStore;

/// Shows whether any alert channel is usable, lists the usable ones under the pointer, and opens their settings.
class NotificationBell : public QPushButton {
    Q_OBJECT

public:
    NotificationBell(const Translator& translator, NotificationConfigStore& store, QWidget* parent = nullptr);

protected:
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void _update_notification_icon();
    void _show_notification_tooltip();
    void _open_notification_settings();

    const Translator& _translator;
    NotificationConfigStore& _store;
    QLabel* _notification_tooltip;
};

} // namespace vantrel
