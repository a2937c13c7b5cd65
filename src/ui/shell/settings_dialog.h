#pragma once

#include "core/settings.h"
#include "core/translator.h"

#include <QDialog>

#include <functional>
#include <vector>

class QCheckBox;
class QComboBox;

namespace vantrel {

class AlertRateLimiter;

/// Edits the settings live: every change stores what all the controls show. There is nothing to confirm.
class SettingsDialog : public QDialog {
public:
    SettingsDialog(const Translator& translator, Settings& settings, AlertRateLimiter& limiter,
                   QWidget* parent = nullptr);

private:
    QWidget* _make_general_group();
    QWidget* _make_monitor_group();

    // Each makes the control of one setting: it shows the stored value, and takes part in every save.
    QCheckBox* _check_box(const QString& object_name, const QString& text, const FlagSetting& setting);
    QLayout* _spin_row(const QString& object_name, const NumberSetting& setting);
    QComboBox* _close_behavior_combo();
    QComboBox* _hour_combo(const QString& object_name, const TextSetting& setting);
    void _bind_combo(QComboBox* combo, const QString& object_name, const TextSetting& setting);

    void _on_setting_changed();

    const Translator& _translator;
    Settings& _settings;
    AlertRateLimiter& _limiter;
    std::vector<std::function<void()>> _savers;
};

} // namespace vantrel
