#pragma once

#include "core/monitor_item.h"
#include "ui/monitor_center/form/form_fields.h"

#include <map>

namespace vantrel {

/// A monitor's type, name, target, interval and retries. Only the chosen type's target is shown; the others keep what
/// was typed into them.
class GeneralSection : public QWidget {
    Q_OBJECT

public:
    GeneralSection(const Translator& translator, const MonitorDefinition& monitor);

    MonitorType monitor_type() const;
    QString url() const;
    void read_into(MonitorDefinition& monitor) const;

signals:
    /// The type or the URL has changed.
    void target_changed();

private:
    void _set_monitor_data(const MonitorDefinition& monitor);
    void _show_target_of_type();

    QComboBox* _monitor_type_combo;
    QLineEdit* _name_edit;
    QLineEdit* _url_edit;
    QLineEdit* _host_edit;
    QSpinBox* _port_spin;
    QLineEdit* _dns_domain_edit;
    QComboBox* _dns_record_type_combo;
    QLineEdit* _dns_server_edit;
    QSpinBox* _dns_port_spin;
    QLineEdit* _dns_expected_edit;
    QLineEdit* _ping_host_edit;
    QSpinBox* _interval_spin;
    QSpinBox* _retries_spin;
    std::map<MonitorType, QWidget*> _targets;
};

} // namespace vantrel
