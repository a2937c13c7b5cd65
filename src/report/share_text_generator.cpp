#include "report/share_text_generator.h"

#include "core/config.h"
#include "report/masking.h"

namespace vantrel {
namespace {

using Kind = SingleLineKind;

Tone network_tone(const QString& network_status)
{
    return parse_network_status(network_status).value_or(false) ? Tone::good : Tone::bad;
}

Tone url_tone(UrlOutcome outcome, Medium medium)
{
    if (outcome == UrlOutcome::accessible) {
        return Tone::good;
    }
    return outcome == UrlOutcome::inaccessible || medium == Medium::text ? Tone::bad : Tone::unclear;
}

QString marked(Tone tone, const QString& text)
{
    if (tone == Tone::unclear) {
        return "⚠️ " + text;
    }
    return (tone == Tone::good ? "✅ " : "❌ ") + text;
}

QString numbered(qsizetype number, const QString& label, const QString& address)
{
    return QString::number(number) + ". " + label + ": " + address;
}

EntryLine entry_line(Tone tone, const QString& label, const QString& value)
{
    return {tone, "   " + label + "：" + value};
}

struct UrlWording {
    QString url_label;
    QString status_label;
    Medium medium;
    bool desensitize = false;
};

QList<BatchEntry> url_entries(const QList<BatchUrlResult>& results, const UrlWording& wording,
                              const Translator& translator)
{
    QList<BatchEntry> entries;
    for (const BatchUrlResult& result : results) {
        const UrlStatus status = parse_url_status(result.url_status);
        const Tone tone = url_tone(status.outcome, wording.medium);
        QString url = result.url;
        QString words = url_status_with_certificate(status, translator);
        if (wording.desensitize) {
            url = mask_url(result.url);
            words = desensitize_url_status(words, result.url);
        }
        entries.append({numbered(entries.size() + 1, wording.url_label, url),
                        {entry_line(tone, wording.status_label, marked(tone, words))}});
    }
    return entries;
}

SingleResultData desensitized(const SingleResultData& result)
{
    return {.ip = desensitize_text(result.ip),
            .ports = desensitize_text(result.ports),
            .url = desensitize_typed_url(result.url),
            .network_status = result.network_status,
            .port_status = desensitize_text(result.port_status),
            .url_status = desensitize_url_status(result.url_status, result.url)};
}

} // namespace

QString ShareTextGenerator::generate_single_result_text(const SingleResultData& result, bool desensitize) const
{
    return to_text(single_report(result, desensitize));
}

QString ShareTextGenerator::generate_batch_ip_text(const QList<CheckResult>& results, bool desensitize) const
{
    return to_text(batch_ip_report(results, desensitize));
}

QString ShareTextGenerator::generate_batch_url_text(const QList<BatchUrlResult>& results, bool desensitize) const
{
    return to_text(batch_url_report(results, desensitize, Medium::text));
}

SingleReport ShareTextGenerator::single_report(SingleResultData result, bool desensitize) const
{
    if (desensitize) {
        result = desensitized(result);
    }
    const bool has_url = !result.url.isEmpty();
    const QString network = marked(network_tone(result.network_status), result.network_status);

    SingleReport lines{
        {Kind::title, _translator.text("share_result_title")},
        {Kind::separator, QString(20, u'=')},
        {Kind::info, _translator.text("check_time_label") + ": " + _check_time()},
        {Kind::info, _translator.text("check_target_label") + ": " + result.ip},
        {Kind::info, _translator.text("check_ports_label") + ": " + result.ports},
    };
    if (has_url) {
        lines.append({Kind::info, _translator.text("check_url_label") + ": " + result.url});
    }
    lines += SingleReport{
        {Kind::blank, {}},
        {Kind::status, _translator.text("network_status_label_share") + ": " + network},
        {Kind::port_heading, _translator.text("port_status_label_share")},
    };
    lines += _port_lines(result.port_status);
    if (has_url) {
        lines += _url_status_lines(result.url_status);
    }
    return lines + SingleReport{{Kind::blank, {}}, {Kind::footer, _translator.text("signature")}};
}

BatchReport ShareTextGenerator::batch_ip_report(const QList<CheckResult>& results, bool desensitize) const
{
    BatchReport report = _batch_frame(results.size());
    for (const CheckResult& result : results) {
        const QString ip = desensitize ? mask_ip(result.ip) : result.ip;
        report.entries.append({numbered(report.entries.size() + 1, "IP", ip), _host_lines(result)});
    }
    return report;
}

BatchReport ShareTextGenerator::batch_url_report(const QList<BatchUrlResult>& results, bool desensitize,
                                                 Medium medium) const
{
    const UrlWording wording{.url_label = _translator.text("check_url_label"),
                             .status_label = _translator.text("url_status_label_share"),
                             .medium = medium,
                             .desensitize = desensitize};
    BatchReport report = _batch_frame(results.size());
    report.entries = url_entries(results, wording, _translator);
    return report;
}

BatchReport ShareTextGenerator::batch_url_export(const QList<BatchUrlResult>& results, Medium medium) const
{
    const UrlWording wording{.url_label = "网址", .status_label = "网址状态", .medium = medium};
    return {.title = QString(APP_NAME) + "批量检测结果",
            .time_line = "检测时间：" + _check_time(),
            .count_line = "检测数量：" + QString::number(results.size()) + "个",
            .results_title = "检测结果：",
            .entries = url_entries(results, wording, _translator),
            .footer = "由 " + QString(APP_NAME) + " 生成 | " + ZH_WEBSITE_HOST};
}

SingleReport ShareTextGenerator::_port_lines(const QString& port_status) const
{
    if (port_status.isEmpty() || port_status == NOT_PROBED) {
        return {{Kind::other, "  " + _translator.text("no_port_status")}};
    }
    SingleReport lines;
    for (const PortItem& item : parse_port_list(port_status)) {
        const QString port = item.port + "/tcp: ";
        if (item.state == PortState::open) {
            lines.append({Kind::open_port, "  " + marked(Tone::good, port + _translator.text(STATUS_OPEN))});
        } else if (item.state == PortState::closed) {
            lines.append({Kind::closed_port, "  " + marked(Tone::bad, port + _translator.text(STATUS_CLOSED))});
        } else {
            lines.append({Kind::other, "  " + port + item.state_text});
        }
    }
    return lines.isEmpty() ? SingleReport{{Kind::other, "  " + port_status}} : lines;
}

SingleReport ShareTextGenerator::_url_status_lines(const QString& url_status) const
{
    // The tab shows the certificate in full-width parentheses behind the status word.
    const Tone tone = url_tone(parse_url_status(url_status.section(u'（', 0, 0)).outcome, Medium::text);
    const UrlStatus status = parse_url_status(url_status);

    SingleReport lines{{Kind::status, _translator.text("url_status_label_share") + ": " + marked(tone, status.base)}};
    if (const std::optional<CertificateNote>& note = status.certificate) {
        const Placeholders values{{"days", note->days}, {"date", note->date}};
        const bool expired = note->expired || note->days < 0;
        lines.append({Kind::certificate, _translator.text(expired ? "ssl_cert_expired" : "ssl_cert_valid", values)});
    }
    return lines;
}

QList<EntryLine> ShareTextGenerator::_host_lines(const CheckResult& result) const
{
    const Tone tone = network_tone(result.network_status);
    QList<EntryLine> lines{
        entry_line(tone, _translator.text("network_status_label_share"), marked(tone, result.network_status))};

    if (result.port_status.isEmpty() || result.port_status == NOT_PROBED) {
        lines << entry_line(Tone::muted, _translator.text("port_status_label_share"),
                            _translator.text("no_port_status"));
    }
    const PortGroups ports = parse_port_status(result.port_status);
    if (!ports.open_ports.isEmpty()) {
        lines << entry_line(Tone::good, _translator.text("open_ports_label"), ports.open_ports.join(", "));
    }
    if (!ports.closed_ports.isEmpty()) {
        lines << entry_line(Tone::bad, _translator.text("closed_ports_label"), ports.closed_ports.join(", "));
    }
    return lines;
}

BatchReport ShareTextGenerator::_batch_frame(qsizetype count) const
{
    return {.title = _translator.text("share_batch_title"),
            .time_line = _translator.text("check_time_label") + "：" + _check_time(),
            .count_line = _translator.text("check_count_label") + ": " + QString::number(count),
            .results_title = _translator.text("check_results_label"),
            .footer = _translator.text("signature")};
}

} // namespace vantrel
