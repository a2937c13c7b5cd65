#include "ui/batch_ip_check/account_section.h"

#include "ui/common/controls.h"
#include "ui/common/layout.h"

namespace vantrel {
namespace {

using Section = CardAccount::Section;

constexpr int FIELD_HEIGHT = 24;

QString section_sheet()
{
    return theme::sheet(R"(
        QGroupBox {
            background-color: $INSET; border: 1px solid $CARD; border-radius: 4px; margin-top: 6px; padding: 3px;
        }
        #account_header {
            background: transparent; border: none; color: $ACCENT; font-size: 11px; font-weight: bold;
            text-align: left; padding: 3px;
        }
        #account_header:hover { color: $ACCENT_HOVER; }
        QLineEdit {
            background-color: $INPUT; border: 1px solid $INPUT_HOVER; border-radius: 3px; padding: 4px 8px;
            color: $FOREGROUND; font-size: 11px;
        }
        QLineEdit:focus { border: 1px solid $ACCENT; }
        #reset_btn {
            background-color: $INPUT_HOVER; color: $RESET_TEXT; font-size: 10px; border: 1px solid $RESET_HOVER;
            padding: 3px 10px; border-radius: 3px;
        }
        #reset_btn:hover { background-color: $RESET_HOVER; color: $TEXT_SOFT; }
    )");
}

QLineEdit* add_field(QFormLayout* fields, const QString& name, const Translated& label, const Translated& placeholder)
{
    QLineEdit* edit = line_edit(name, label, placeholder);
    edit->setFixedHeight(FIELD_HEIGHT);
    fields->addRow(plain_label(label, "background: transparent; border: none; padding: 0;"), edit);
    return edit;
}

} // namespace

AccountSection::AccountSection(CardAccount account, const Translator& translator)
    : _translator(translator), _account(std::move(account)), _account_header(push_button("account_header", QString()))
{
    setObjectName("account_group");
    setStyleSheet(section_sheet());
    setLayout(column({_account_header}, {.spacing = 6}));
    if (_account.section == Section::open) {
        _add_content();
    }
    connect(_account_header, &QPushButton::clicked, this, &AccountSection::_toggle_account_section);
    follow_language(translator, this, [this] { _update_header(); });
}

void AccountSection::_add_content()
{
    QFormLayout* fields = form({}, {.margins = 3, .spacing = 5});
    fields->setLabelAlignment(Qt::AlignRight | Qt::AlignVCenter);
    fields->setFieldGrowthPolicy(QFormLayout::AllNonFixedFieldsGrow);
    fields->setRowWrapPolicy(QFormLayout::DontWrapRows);
    _custom_user_edit =
        add_field(fields, "custom_user_edit", {_translator, "label_username"}, {_translator, "placeholder_username"});
    _custom_pass_edit =
        add_field(fields, "custom_pass_edit", {_translator, "label_password"}, {_translator, "placeholder_password"});
    _custom_pass_edit->setEchoMode(QLineEdit::Password);
    _custom_ssh_port_edit = add_field(fields, "custom_ssh_port_edit", {_translator, "label_ssh_port"},
                                      {_translator, "placeholder_ssh_port"});
    QPushButton* reset_btn = push_button("reset_btn", {_translator, "reset_to_global", "🔄 "});
    reset_btn->setFixedHeight(FIELD_HEIGHT);
    fields->addRow(QString(), reset_btn);

    _account_content = new QWidget;
    _account_content->setObjectName("account_content");
    _account_content->setLayout(fields);
    layout()->addWidget(_account_content);
    set_tab_order({_account_header, _custom_user_edit, _custom_pass_edit, _custom_ssh_port_edit, reset_btn});

    _fill_fields(_account.custom);
    for (const QLineEdit* edit : {_custom_user_edit, _custom_pass_edit, _custom_ssh_port_edit}) {
        connect(edit, &QLineEdit::textChanged, this, &AccountSection::_on_account_changed);
    }
    connect(reset_btn, &QPushButton::clicked, this, [this] { _fill_fields(_account.global); });
}

void AccountSection::_toggle_account_section()
{
    _account.section = _account.section == Section::open ? Section::closed : Section::open;
    if (_account_content == nullptr) {
        _add_content();
    }
    _account_content->setVisible(_account.section == Section::open);
    _update_header();
    emit account_changed();
}

void AccountSection::_on_account_changed()
{
    _account.custom = {_custom_user_edit->text(), _custom_pass_edit->text(), _custom_ssh_port_edit->text()};
    emit account_changed();
}

void AccountSection::_fill_fields(const AccountTexts& texts)
{
    _custom_user_edit->setText(texts.username);
    _custom_pass_edit->setText(texts.password);
    _custom_ssh_port_edit->setText(texts.ssh_port);
}

void AccountSection::_update_header()
{
    QString prefix = "⚙️ ";
    if (_account.section != Section::untouched) {
        prefix += _account.section == Section::open ? "▼ " : "▶ ";
    }
    _account_header->setText(without_mnemonics(prefix + _translator.text("account_config")));
}

} // namespace vantrel
