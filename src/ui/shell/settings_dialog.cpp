#include "ui/shell/settings_dialog.h"

#include "monitor/alert_rate_limiter.h"
#include "ui/common/layout.h"
#include "ui/shell/dialog_style.h"
#include "ui/shell/preferences.h"

#include <QComboBox>
#include <QSpinBox>

namespace vantrel {
namespace {

constexpr theme::TextStyle ROW_TEXT{.color = theme::FOREGROUND, .size = 13};

QString controls_sheet()
{
    return theme::sheet(R"(
        QComboBox, QSpinBox {
            background-color: $TILE; border: 1px solid $CONTROL_BORDER; border-radius: 4px; padding: 4px 8px;
            color: $FOREGROUND; font-size: 12px; width: 80px;
        }
        QComboBox::drop-down, QSpinBox::up-button, QSpinBox::down-button {
            background-color: $TILE_BUTTON; border-left: 1px solid $CONTROL_BORDER; width: 20px;
        }
        QComboBox::drop-down, QSpinBox::up-button { border-top-right-radius: 4px; }
        QComboBox::drop-down, QSpinBox::down-button { border-bottom-right-radius: 4px; }
        QSpinBox::up-button:hover, QSpinBox::down-button:hover { background-color: $TILE_BUTTON_HOVER; }
        QComboBox::down-arrow, QSpinBox::up-arrow { %1 }
        QSpinBox::down-arrow { %2 }
        QComboBox QAbstractItemView { background-color: $TILE; border: 1px solid $CONTROL_BORDER; }
        QComboBox QAbstractItemView::item:hover { background-color: $TILE_BUTTON; }

        #close_behavior_combo { padding: 6px 10px; min-width: 150px; }
        #close_behavior_combo::drop-down { border: none; background-color: transparent; }
        #close_behavior_combo::down-arrow { image: none; }
    )")
        .arg(theme::up_arrow(), theme::down_arrow());
}

QLayout* labelled(const QString& text, QWidget* control)
{
    return row({plain_label(text, theme::text(ROW_TEXT)), STRETCH, control}, {.spacing = 10});
}

QWidget* group(const QString& title, std::initializer_list<LayoutItem> rows)
{
    QVBoxLayout* layout = column(rows, {.spacing = 15});
    layout->insertWidget(0, plain_label(title, theme::heading(theme::ACCENT, 15)));
    return frame(layout, theme::sheet("background-color: $WINDOW; border-radius: 8px; padding: 15px;"));
}

} // namespace

SettingsDialog::SettingsDialog(const Translator& translator, Settings& settings, AlertRateLimiter& limiter,
                               QWidget* parent)
    : QDialog(parent), _translator(translator), _settings(settings), _limiter(limiter)
{
    set_up_fixed_dialog(*this, translator.text("settings_title"), {600, 550}, theme::PANEL);
    setStyleSheet(styleSheet() + controls_sheet());
    QFrame* content = frame(column({_make_general_group(), _make_monitor_group()}, {.margins = 20, .spacing = 20}));
    setLayout(column({scroll_area(content)}, {.margins = 0, .spacing = 0}));
}

QWidget* SettingsDialog::_make_general_group()
{
    return group(
        _translator.text("general_settings"),
        {
            _check_box("auto_start_check", _translator.text("auto_start"), setting::AUTO_START),
            _check_box("auto_hide_check", _translator.text("auto_hide_on_start"), setting::AUTO_HIDE_ON_START),
            labelled(_translator.text("close_behavior"), _close_behavior_combo()),
            _check_box("notification_check", _translator.text("notification_settings"), setting::NOTIFICATIONS_ENABLED),
        });
}

QWidget* SettingsDialog::_make_monitor_group()
{
    return group(_translator.text("monitor_settings"),
                 {
                     _spin_row("timeout_spin", setting::SINGLE_CHECK_TIMEOUT),
                     _spin_row("concurrent_spin", setting::BATCH_CONCURRENT),
                     _spin_row("retry_spin", setting::RETRY_COUNT),
                     _spin_row("interval_spin", setting::MONITOR_INTERVAL),
                     _spin_row("alert_spin", setting::ALERT_AFTER_FAILS),
                     row({_check_box("dnd_check", _translator.text("do_not_disturb"), setting::DO_NOT_DISTURB_ENABLED),
                          STRETCH, _hour_combo("dnd_start_time", setting::DO_NOT_DISTURB_START), plain_label("-"),
                          _hour_combo("dnd_end_time", setting::DO_NOT_DISTURB_END)},
                         {.spacing = 10}),
                 });
}

QCheckBox* SettingsDialog::_check_box(const QString& object_name, const QString& text, const FlagSetting& setting)
{
    QCheckBox* box = dialog_check_box(object_name, text, ROW_TEXT);
    box->setChecked(_settings.get(setting));
    _savers.emplace_back([this, box, setting] { _settings.set(setting, box->isChecked()); });
    connect(box, &QCheckBox::toggled, this, &SettingsDialog::_on_setting_changed);
    return box;
}

QLayout* SettingsDialog::_spin_row(const QString& object_name, const NumberSetting& setting)
{
    // The setting's key is its label's translation key too.
    const Translated label{_translator, setting.key};
    QSpinBox* spin = named(new QSpinBox, object_name, label);
    spin->setRange(setting.minimum, setting.maximum);
    spin->setValue(_settings.get(setting));
    _savers.emplace_back([this, spin, setting] { _settings.set(setting, spin->value()); });
    connect(spin, &QSpinBox::valueChanged, this, &SettingsDialog::_on_setting_changed);
    return labelled(label.current(), spin);
}

QComboBox* SettingsDialog::_close_behavior_combo()
{
    auto* combo = new QComboBox;
    for (const CloseBehavior behavior : CLOSE_BEHAVIORS) {
        combo->addItem(close_behavior_text(behavior, _translator), close_behavior_code(behavior));
    }
    _bind_combo(combo, "close_behavior_combo", setting::CLOSE_BEHAVIOR);
    return combo;
}

QComboBox* SettingsDialog::_hour_combo(const QString& object_name, const TextSetting& setting)
{
    auto* combo = new QComboBox;
    for (int hour = 0; hour < 24; ++hour) {
        const QString time = QTime(hour, 0).toString("HH:mm");
        combo->addItem(time, time);
    }
    _bind_combo(combo, object_name, setting);
    return combo;
}

void SettingsDialog::_bind_combo(QComboBox* combo, const QString& object_name, const TextSetting& setting)
{
    named(combo, object_name, {_translator, setting.key});
    const int stored = combo->findData(_settings.get(setting));
    combo->setCurrentIndex(stored >= 0 ? stored : combo->findData(QString(setting.default_value)));
    _savers.emplace_back([this, combo, setting] { _settings.set(setting, combo->currentData().toString()); });
    connect(combo, &QComboBox::currentIndexChanged, this, &SettingsDialog::_on_setting_changed);
}

void SettingsDialog::_on_setting_changed()
{
    for (const auto& save : _savers) {
        save();
    }
    _limiter.set_do_not_disturb_config(_settings.get(setting::DO_NOT_DISTURB_ENABLED),
                                       _settings.get(setting::DO_NOT_DISTURB_START),
                                       _settings.get(setting::DO_NOT_DISTURB_END));
}

} // namespace vantrel
