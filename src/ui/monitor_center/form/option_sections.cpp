/*
 * Builds three parts of the monitor form, each following the same path: the constructor creates
 * the inputs, lays them out and fills them from a `MonitorDefinition`, and `read_into` writes
 * their present values back into one. Nothing is written to a definition before `read_into` is
 * called, and it sets just the fields its own section shows. `AdvancedSection` also has to be told
 * the type and URL through `adapt_to`, because its check boxes depend on inputs that lie outside
 * it.
 */
#include "ui/monitor_center/form/option_sections.h"

#include "monitor/form_rules.h"
#include "ui/common/layout.h"

namespace vantrel {
namespace {

QTextEdit* request_editor(const FormFields& fields, const QString& name, const QString& key, const QString& example)
{
    // The example is wrapped as a JSON object on three lines: `"key": "value"` stands indented
    // between an opening and a closing brace.
    QTextEdit* editor = fields.text_box(name, key, "{\n    " + example + "\n}", 100);
    // Appended to the sheet the editor already has, since setting the font rule alone would
    // replace that sheet and lose the form's look.
    editor->setStyleSheet(editor->styleSheet() + "QTextEdit { font-family: Consolas, monospace; }");
    return editor;
}

} // namespace

HttpSection::HttpSection(const Translator& translator, const MonitorDefinition& monitor)
{
    const FormFields fields(translator);
    _method_combo =
        fields.combo("method_combo", "method", {"GET", "POST", "PUT", "DELETE", "PATCH", "HEAD", "OPTIONS"});
    _body_encoding_combo =
        fields.combo("body_encoding_combo", "body_encoding", {"JSON", "Form", "Text", "XML", "Binary"});
    _body_edit = request_editor(fields, "body_edit", "request_body", R"("key": "value")");
    _headers_edit = request_editor(fields, "headers_edit", "request_headers", R"("HeaderName": "HeaderValue")");
    setLayout(column(
        {
            field(_method_combo),
            field(_body_encoding_combo),
            field(_body_edit, hint_label("Example:")),
            field(_headers_edit, hint_label("Example:")),
        },
        {.margins = 0, .spacing = FIELD_SPACING}));

    _method_combo->setCurrentText(monitor.method);
    _body_encoding_combo->setCurrentText(monitor.body_encoding);
    _body_edit->setPlainText(monitor.body);
    _headers_edit->setPlainText(monitor.headers);
}

void HttpSection::read_into(MonitorDefinition& monitor) const
{
    monitor.method = _method_combo->currentText();
    monitor.body_encoding = _body_encoding_combo->currentText();
    monitor.body = _body_edit->toPlainText();
    monitor.headers = _headers_edit->toPlainText();
}

ValidationSection::ValidationSection(const Translator& translator, const MonitorDefinition& monitor)
{
    // These keys serve twice: they fill the list in this order, and they are the candidates when a
    // stored text is matched to the present language.
    const QStringList method_keys{"none_display", "contains", "not_contains", "equals", "regex"};
    const FormFields fields(translator);
    _validation_method_combo = fields.combo("validation_method_combo", "method", {});
    for (const QString& key : method_keys) {
        _validation_method_combo->addItem(translator.text(key));
    }
    _status_codes_combo = fields.combo("status_codes_combo", "valid_status_codes",
                                       {"200-299", "200", "200, 201, 202", "100-599", translator.text("custom")});
    setLayout(column(
        {
            field(_validation_method_combo),
            field(_status_codes_combo, nullptr, fields.hint("valid_status_codes_hint")),
        },
        {.margins = 0, .spacing = FIELD_SPACING}));

    // `read_into` stores the text as displayed, so it may have been saved in another language. It
    // is therefore converted before the list is searched for it.
    _validation_method_combo->setCurrentText(in_current_language(translator, method_keys, monitor.validation_method));
    // Only the custom entry is translated; the number ranges read the same in every language.
    _status_codes_combo->setCurrentText(in_current_language(translator, {"custom"}, monitor.status_codes));
}

void ValidationSection::read_into(MonitorDefinition& monitor) const
{
    monitor.validation_method = _validation_method_combo->currentText();
    monitor.status_codes = _status_codes_combo->currentText();
}

AdvancedSection::AdvancedSection(const Translator& translator, const MonitorDefinition& monitor)
{
    const FormFields fields(translator);
    _cert_expiry_check = fields.check("cert_expiry_check", "cert_expiry_notification");
    _ignore_tls_check = fields.check("ignore_tls_check", "ignore_tls_errors");
    _reverse_check = fields.check("reverse_check", "reverse_mode");
    // The spin box brings a stored number outside its range to the nearer end: 50 would be shown
    // as 20, and `read_into` would then return 20.
    _redirects_spin = fields.spin("redirects_spin", "max_redirects", 0, 20);
    setLayout(column(
        {
            _cert_expiry_check,
            _ignore_tls_check,
            column({_reverse_check, fields.hint("reverse_mode_hint")}, {.spacing = 6}),
            field(_redirects_spin, nullptr, fields.hint("max_redirects_hint")),
        },
        {.margins = 0, .spacing = FIELD_SPACING}));

    _cert_expiry_check->setChecked(monitor.cert_expiry_notification);
    _ignore_tls_check->setChecked(monitor.ignore_tls_errors);
    _reverse_check->setChecked(monitor.reverse_mode);
    _redirects_spin->setValue(monitor.max_redirects);
}

void AdvancedSection::adapt_to(MonitorType type, const QString& url)
{
    for (QCheckBox* check : {_cert_expiry_check, _ignore_tls_check, _reverse_check}) {
        // Hiding a box leaves its check mark as it is, so it is still there when the type changes
        // back.
        check->setVisible(type == MonitorType::http);
    }
    const bool may_have_certificate = !is_plain_http(type, url);
    // The reverse box is left out, because it doesn't depend on a certificate.
    for (QCheckBox* check : {_cert_expiry_check, _ignore_tls_check}) {
        check->setEnabled(may_have_certificate);
        // The former check mark isn't remembered. Going from an HTTPS address to a plain HTTP one
        // clears both boxes, and going back enables them but leaves them cleared.
        check->setChecked(may_have_certificate && check->isChecked());
    }
}

// Hidden boxes are read like visible ones, so for a type other than HTTP the values are those last
// set.
void AdvancedSection::read_into(MonitorDefinition& monitor) const
{
    monitor.cert_expiry_notification = _cert_expiry_check->isChecked();
    monitor.ignore_tls_errors = _ignore_tls_check->isChecked();
    monitor.reverse_mode = _reverse_check->isChecked();
    monitor.max_redirects = _redirects_spin->value();
}

} // namespace vantrel
