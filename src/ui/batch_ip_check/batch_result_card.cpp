#include "ui/batch_ip_check/batch_result_card.h"

#include "ui/batch_ip_check/account_section.h"
#include "ui/common/result_card.h"

namespace vantrel {
namespace {

constexpr int SMALL_TEXT = 11;
constexpr int PORT_TITLE_WIDTH = 65;

QLayout* top_row(const CheckResult& check)
{
    QLabel* address = plain_label("🌐 " + check.ip, theme::heading(theme::ACCENT, 12));
    QLabel* status =
        plain_label(check.network_status, theme::heading(network_status_color(check.network_status), SMALL_TEXT));
    status->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return row({{address, 1}, status}, {.spacing = 6});
}

QLayout* port_row(const Translated& title_text, const QStringList& ports, const QColor& color)
{
    QLabel* title = plain_label(title_text, theme::heading(color, SMALL_TEXT));
    title->setFixedWidth(PORT_TITLE_WIDTH);
    title->setIndent(0);

    const QString chip = QStringLiteral("background-color: rgba(%1, 0.1); border: 1px solid rgba(%1, 0.3);"
                                        "border-radius: 3px; padding: 3px 6px;")
                             .arg(QStringLiteral("%1, %2, %3").arg(color.red()).arg(color.green()).arg(color.blue()));
    QLabel* value = plain_label(ports.join(", "), theme::text({.color = color, .size = SMALL_TEXT}) + chip);
    value->setWordWrap(true);
    value->setTextInteractionFlags(Qt::TextSelectableByMouse);
    return row({title, {value, 1}}, {.margins = 0, .spacing = 8});
}

QLayout* port_rows(const CheckResult& check, const Translator& translator)
{
    QVBoxLayout* rows = column({}, {.spacing = 8});
    const auto [open_ports, closed_ports] = parse_port_status(check.port_status);
    if (!open_ports.isEmpty()) {
        rows->addLayout(port_row({translator, "open_ports", {}, ":"}, open_ports, theme::SUCCESS));
    }
    if (!closed_ports.isEmpty()) {
        rows->addLayout(port_row({translator, "closed_ports", {}, ":"}, closed_ports, theme::FAILURE));
    }
    if (rows->count() == 0) {
        const bool is_up = parse_network_status(check.network_status).value_or(false);
        rows->addWidget(
            plain_label(is_up ? Translated{translator, "placeholder_dash"} : Translated{translator, "status_down"},
                        theme::text({.color = theme::TEXT_HINT, .size = SMALL_TEXT})));
    }
    return rows;
}

} // namespace

BatchResultCard::BatchResultCard(const BatchResult& result, const Translator& translator, QWidget* parent)
    : QFrame(parent),
      _check(result.check),
      _account_group(new AccountSection(result.account, translator)),
      _modified_star(plain_label("⭐", theme::text({.color = theme::ACCENT, .size = 12}))),
      _reboot_btn(push_button("reboot_btn", {translator, "reboot"},
                              theme::button({.background = theme::REBOOT,
                                             .hover = theme::REBOOT_HOVER,
                                             .color = theme::FOREGROUND,
                                             .padding = "4px 12px",
                                             .radius = 3,
                                             .font_size = SMALL_TEXT}))),
      _no_ssh_label(plain_label({translator, "no_ssh_info"}, theme::text({.color = theme::TEXT_HINT, .size = 10})))
{
    _modified_star->setObjectName("modified_star");
    _no_ssh_label->setObjectName("no_ssh_label");
    QPushButton* delete_btn = delete_button(translator, "4px 10px", 3, SMALL_TEXT);

    style_as_card(*this, {.radius = 6, .padding = 8});
    setLayout(column(
        {
            top_row(_check),
            port_rows(_check, translator),
            _account_group,
            row({STRETCH, _modified_star, _reboot_btn, _no_ssh_label, delete_btn},
                {.margins = Margins(0, 4, 0, 0), .spacing = 6}),
        },
        {.margins = 10, .spacing = 8}));
    _update_reboot_button_visibility();

    connect(_account_group, &AccountSection::account_changed, this, [this] {
        _update_reboot_button_visibility();
        emit account_changed();
    });
    connect(_reboot_btn, &QPushButton::clicked, this, &BatchResultCard::_request_reboot);
    connect(delete_btn, &QPushButton::clicked, this, &BatchResultCard::delete_requested);
}

BatchResult BatchResultCard::result() const
{
    return {_check, _account_group->account()};
}

void BatchResultCard::_update_reboot_button_visibility()
{
    const CardAccount& account = _account_group->account();
    _modified_star->setVisible(account.is_modified());
    _reboot_btn->setVisible(account.custom.is_complete());
    _no_ssh_label->setVisible(!account.custom.is_complete());
}

void BatchResultCard::_request_reboot()
{
    const AccountTexts& account = _account_group->account().custom;
    emit reboot_requested(
        {.host = _check.ip, .username = account.username, .password = account.password, .port = account.port()});
}

} // namespace vantrel
