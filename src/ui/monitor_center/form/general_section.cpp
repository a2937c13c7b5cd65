/*
 * Edits the name, type, target and timing of a monitor. Inputs for all the types exist from the
 * start, and the type box decides which group of them is visible. The constructor builds the
 * inputs, lays them out, fills them and only then connects the signals; that order matters. Later,
 * read_into copies the inputs back into a definition, hidden ones included.
 */
#include "ui/monitor_center/form/general_section.h"

#include "monitor/form_rules.h"
#include "ui/common/layout.h"

namespace vantrel {
namespace {

// Shown when the monitor has no port of its own.
constexpr int DEFAULT_PORT = 80;
constexpr int MAX_PORT = 65535;

QStringList type_names()
{
    QStringList names;
    for (const MonitorType type : MONITOR_TYPES) {
        names << monitor_type_name(type);
    }
    return names;
}

QVBoxLayout* stacked(std::initializer_list<LayoutItem> items)
{
    return column(items, {.margins = 0, .spacing = FIELD_SPACING});
}

} // namespace

GeneralSection::GeneralSection(const Translator& translator, const MonitorDefinition& monitor)
{
    const FormFields fields(translator);
    // The entries are the names from monitor_type_name, untranslated, because monitor_type()
    // parses the selected text back into a type.
    _monitor_type_combo = fields.combo("monitor_type_combo", "monitor_type", type_names());
    _name_edit = fields.line("name_edit", "display_name", translator.text("enter_monitor_name"));
    _url_edit = fields.line("url_edit", "url_label", "https://");
    _host_edit = fields.line("host_edit", "tcp_port_host", translator.text("tcp_port_host_hint"));
    _port_spin = fields.spin("port_spin", "tcp_port_port", 1, MAX_PORT);
    _dns_domain_edit = fields.line("dns_domain_edit", "dns_domain", translator.text("dns_domain_hint"));
    _dns_record_type_combo = fields.combo("dns_record_type_combo", "dns_record_type",
                                          {"A", "AAAA", "CNAME", "MX", "NS", "PTR", "SOA", "TXT"});
    _dns_server_edit = fields.line("dns_server_edit", "dns_server", "8.8.8.8");
    _dns_port_spin = fields.spin("dns_port_spin", "dns_port", 1, MAX_PORT);
    _dns_expected_edit = fields.line("dns_expected_edit", "dns_expected", "1.2.3.4");
    _ping_host_edit = fields.line("ping_host_edit", "ping_host", translator.text("ping_host_hint"));
    _interval_spin = fields.spin("interval_spin", "heartbeat_interval", 10, 3600);
    _retries_spin = fields.spin("retries_spin", "retries", 0, 10);

    // Each type gets one widget here, however many inputs it has, so that showing or hiding a
    // target is a single call.
    _targets[MonitorType::http] = field(_url_edit);
    _targets[MonitorType::tcp_port] = frame(stacked({
        field(_host_edit),
        field(_port_spin, fields.hint("tcp_port_port_hint")),
    }));
    _targets[MonitorType::dns] = frame(stacked({
        field(_dns_domain_edit),
        field(_dns_record_type_combo),
        field(_dns_server_edit, fields.hint("dns_server_hint")),
        field(_dns_port_spin),
        field(_dns_expected_edit, fields.hint("dns_expected_hint")),
    }));
    _targets[MonitorType::ping] = field(_ping_host_edit);

    setLayout(stacked({
        field(_monitor_type_combo),
        field(_name_edit),
        _targets[MonitorType::http],
        _targets[MonitorType::tcp_port],
        _targets[MonitorType::dns],
        _targets[MonitorType::ping],
        field(_interval_spin, fields.hint("interval_hint")),
        field(_retries_spin, fields.hint("retries_hint")),
    }));

    // Comes after setLayout, since it makes a target visible, and a widget without a parent would
    // open as a window of its own. It comes before the connections, so filling the inputs sends no
    // target_changed; the owner has to make its first adjustment itself.
    _set_monitor_data(monitor);
    // Slots run in the order of connection, so the right target is already visible when
    // target_changed reaches the owner.
    connect(_monitor_type_combo, &QComboBox::currentIndexChanged, this, &GeneralSection::_show_target_of_type);
    connect(_monitor_type_combo, &QComboBox::currentIndexChanged, this, &GeneralSection::target_changed);
    // Sent at every change of the text, so the owner sees half-typed URLs too.
    connect(_url_edit, &QLineEdit::textChanged, this, &GeneralSection::target_changed);
}

MonitorType GeneralSection::monitor_type() const
{
    return parse_monitor_type(_monitor_type_combo->currentText());
}

QString GeneralSection::url() const
{
    return _url_edit->text();
}

void GeneralSection::read_into(MonitorDefinition& monitor) const
{
    monitor.monitor_type = monitor_type();
    monitor.name = _name_edit->text();
    monitor.url = url();
    monitor.host = _host_edit->text();
    // The spin box has no empty state. A monitor that came without a port leaves here with 80,
    // unless the user chose another.
    monitor.port = _port_spin->value();
    monitor.dns_domain = _dns_domain_edit->text();
    monitor.dns_record_type = _dns_record_type_combo->currentText();
    monitor.dns_server = _dns_server_edit->text();
    monitor.dns_port = _dns_port_spin->value();
    monitor.dns_expected = _dns_expected_edit->text();
    monitor.ping_host = _ping_host_edit->text();
    monitor.interval = _interval_spin->value();
    monitor.retries = _retries_spin->value();
}

void GeneralSection::_set_monitor_data(const MonitorDefinition& monitor)
{
    // The box isn't editable, so setCurrentText selects a matching entry and does nothing when
    // there is none. The same goes for the DNS record type below: an unlisted one leaves "A", the
    // first entry, selected, and read_into then returns "A".
    _monitor_type_combo->setCurrentText(monitor_type_name(monitor.monitor_type));
    _name_edit->setText(monitor.name);
    _url_edit->setText(monitor.url);
    _host_edit->setText(monitor.host);
    _port_spin->setValue(monitor.port.value_or(DEFAULT_PORT));
    _dns_domain_edit->setText(monitor.dns_domain);
    _dns_record_type_combo->setCurrentText(monitor.dns_record_type);
    _dns_server_edit->setText(monitor.dns_server);
    _dns_port_spin->setValue(monitor.dns_port);
    _dns_expected_edit->setText(monitor.dns_expected);
    _ping_host_edit->setText(prefilled_ping_host(monitor));
    // Spin boxes pull a value into their range. An interval of 5 shows as 10, and saving the form
    // writes 10; retries stop at 10 in the same way.
    _interval_spin->setValue(monitor.interval);
    _retries_spin->setValue(monitor.retries);
    // Needed even for a new monitor: if the type is already the selected one, the index doesn't
    // change, and nothing else would hide the other targets.
    _show_target_of_type();
}

void GeneralSection::_show_target_of_type()
{
    for (const auto& [type, target] : _targets) {
        // Hidden inputs keep their content, so switching from one type to another and back loses
        // nothing that was typed.
        target->setVisible(type == monitor_type());
    }
}

} // namespace vantrel
