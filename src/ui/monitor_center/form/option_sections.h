#pragma once

#include "core/monitor_item.h"
#include "ui/monitor_center/form/form_fields.h"

// The monitor form's options. A stored text that is none of a list's entries leaves that list on its first one.
namespace vantrel {

/// The request: method, body and headers.
class HttpSection : public QWidget {
public:
    HttpSection(const Translator& translator, const MonitorDefinition& monitor);

    void read_into(MonitorDefinition& monitor) const;

private:
    QComboBox* _method_combo;
    QComboBox* _body_encoding_combo;
    QTextEdit* _body_edit;
    QTextEdit* _headers_edit;
};

/// What counts as a good response.
class ValidationSection : public QWidget {
public:
    ValidationSection(const Translator& translator, const MonitorDefinition& monitor);

    void read_into(MonitorDefinition& monitor) const;

private:
    QComboBox* _validation_method_combo;
    QComboBox* _status_codes_combo;
};

/// Certificates, reverse mode and redirects.
class AdvancedSection : public QWidget {
public:
    AdvancedSection(const Translator& translator, const MonitorDefinition& monitor);

    /// The check boxes are for HTTP(s) only; those about certificates are cleared and disabled for plain HTTP.
    void adapt_to(MonitorType type, const QString& url);
    void read_into(MonitorDefinition& monitor) const;

private:
    QCheckBox* _cert_expiry_check;
    QCheckBox* _ignore_tls_check;
    QCheckBox* _reverse_check;
    QSpinBox* _redirects_spin;
};

} // namespace vantrel
