#include "ui/monitor_center/notification_settings/settings_section.h"

#include "ui/common/controls.h"
#include "ui/common/layout.h"

#include <QCheckBox>

namespace vantrel {
namespace {

QLabel* indented_label(const QString& text,
                       const theme::TextStyle& style = {.color = theme::TEXT_SECONDARY, .size = 12})
{
    QLabel* label = plain_label(text, theme::text(style));
    label->setIndent(20);
    return label;
}

} // namespace

SettingsSection::SettingsSection(const QString& object_name, const QString& title, NotificationConfig& draft)
    : _draft(draft),
      _layout(column({plain_label(title, theme::heading(theme::FOREGROUND))}, {.margins = 15, .spacing = 10}))
{
    setObjectName(object_name);
    setLayout(_layout);
    setStyleSheet(theme::sheet(R"(
        #%1 { background-color: $BLOCK; border-radius: 8px; }
        QLineEdit {
            background-color: $PANEL; border: 1px solid $BORDER; border-radius: 4px; padding: 8px; color: $FOREGROUND;
            font-size: 12px;
        }
        QLineEdit:disabled { background-color: $BLOCK; color: $TEXT_MUTED; }
        QLineEdit:focus { border: 1px solid $HEALTHY; }
    )")
                      .arg(object_name));
}

void SettingsSection::add_option(const QString& object_name, const QString& text, Flag field)
{
    _layout->addWidget(_check_box(object_name, text, field, theme::option_check_box()));
}

void SettingsSection::add_switch(const QString& object_name, const QString& text, Flag field)
{
    _switch = _check_box(object_name, text, field, theme::option_check_box());
    _layout->addWidget(_switch);
}

void SettingsSection::add_input(const Input& input)
{
    QLineEdit* edit = _line_edit(input.object_name, input.label, input.placeholder);
    edit->setEchoMode(input.echo_mode);
    connect(edit, &QLineEdit::textChanged, this,
            [this, field = input.field](const QString& text) { _draft.*field = text.trimmed(); });
    edit->setText(QString(_draft.*input.field));
    _layout->addWidget(indented_label(input.label + ':'));
    _layout->addWidget(edit);
}

QLineEdit* SettingsSection::add_smtp_port_row()
{
    const QString label = "SMTP 端口";
    QLineEdit* port = _line_edit("email_smtp_port_input", label, QString::number(NotificationConfig().email_smtp_port));
    port->setText(QString::number(_draft.email_smtp_port));
    QCheckBox* use_ssl = _check_box("email_smtp_use_ssl_check", "使用 SSL", &NotificationConfig::email_smtp_use_ssl,
                                    theme::text({.color = theme::TEXT_SECONDARY, .size = 12}));
    _follow_switch(use_ssl);
    _layout->addLayout(row({indented_label(label + ':'), port, use_ssl, STRETCH}));
    return port;
}

void SettingsSection::add_hint(const QString& text)
{
    _layout->addWidget(indented_label(text, {.color = theme::TEXT_FAINT, .size = 11}));
}

QCheckBox* SettingsSection::_check_box(const QString& object_name, const QString& text, Flag field,
                                       const QString& style)
{
    auto* box = new QCheckBox(text);
    box->setObjectName(object_name);
    box->setStyleSheet(style);
    box->setChecked(_draft.*field);
    connect(box, &QCheckBox::toggled, this, [this, field](bool checked) { _draft.*field = checked; });
    return box;
}

QLineEdit* SettingsSection::_line_edit(const QString& object_name, const QString& label, const QString& placeholder)
{
    auto* edit = new QLineEdit;
    edit->setObjectName(object_name);
    edit->setAccessibleName(label);
    edit->setPlaceholderText(placeholder);
    _follow_switch(edit);
    return edit;
}

void SettingsSection::_follow_switch(QWidget* input)
{
    if (_switch != nullptr) {
        input->setEnabled(_switch->isChecked());
        connect(_switch, &QCheckBox::toggled, input, &QWidget::setEnabled);
    }
}

} // namespace vantrel
