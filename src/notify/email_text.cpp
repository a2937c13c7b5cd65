#include "notify/email_text.h"

#include "core/placeholders.h"
#include "net/address.h"

#include <QUrl>

#include <array>

namespace vantrel {
namespace {

struct EmailTemplate {
    const char* subject;
    const char* body;
};

struct EmailTemplates {
    EmailTemplate down;
    EmailTemplate up;
};

// People filter their mail by these texts, so they are fixed here rather than in the translation files.
constexpr EmailTemplates CHINESE_TEMPLATES{
    .down = {"【告警】{name} 服务异常", //
             "监控告警通知\n"
             "====================\n"
             "监控名称：{name}\n"
             "监控类型：{type}\n"
             "目标地址：`{host}`\n"
             "端口：{port}\n"
             "当前状态：❌ 异常/离线\n"
             "异常简述：{error_summary}\n"
             "详细报错：{error_detail}\n"
             "触发时间：{time}\n"
             "====================\n"
             "澜丘星测工具\n"},
    .up = {"【恢复】{name} 服务已恢复正常", //
           "监控恢复通知\n"
           "====================\n"
           "监控名称：{name}\n"
           "监控类型：{type}\n"
           "目标地址：`{host}`\n"
           "端口：{port}\n"
           "当前状态：✅ 正常/在线\n"
           "恢复时间：{time}\n"
           "====================\n"
           "澜丘星测工具\n"},
};

constexpr EmailTemplates ENGLISH_TEMPLATES{
    .down = {"[ALERT] {name} Service Abnormal", //
             "Monitor Alert Notification\n"
             "====================\n"
             "Monitor Name: {name}\n"
             "Type: {type}\n"
             "Target URL: `{host}`\n"
             "Port: {port}\n"
             "Status: ❌ DOWN\n"
             "Error Summary: {error_summary}\n"
             "Raw Error: {error_detail}\n"
             "Trigger Time: {time}\n"
             "====================\n"
             "Quillmoor Vantrel Tool\n"},
    .up = {"[RECOVERY] {name} Service Restored", //
           "Monitor Recovery Notification\n"
           "====================\n"
           "Monitor Name: {name}\n"
           "Type: {type}\n"
           "Target URL: `{host}`\n"
           "Port: {port}\n"
           "Status: ✅ UP\n"
           "Recovery Time: {time}\n"
           "====================\n"
           "Quillmoor Vantrel Tool\n"},
};

struct ErrorKeyword {
    const char* keyword;
    const char* chinese;
    const char* english;
};

/// The first that occurs decides.
constexpr std::array<ErrorKeyword, 9> ERROR_KEYWORDS{{
    {"timeout", "连接超时，目标站点无法连通", "Connection timeout, website unreachable"},
    {"Connection refused", "连接被拒绝", "Connection refused"},
    {"Connection reset", "连接被重置", "Connection reset by peer"},
    {"No route to host", "无法路由到目标主机", "No route to host"},
    {"Name or service not known", "域名解析失败", "DNS resolution failed"},
    {"SSL", "SSL证书验证失败", "SSL certificate verification failed"},
    {"Max retries exceeded", "重试次数超限，目标站点无法访问", "Max retries exceeded, website unreachable"},
    {"network is unreachable", "网络不可达", "Network is unreachable"},
    {"Failed to establish a new connection", "无法建立连接", "Failed to establish connection"},
}};

QString default_port(const QString& url)
{
    if (url.startsWith(u"https://")) {
        return "443";
    }
    return url.startsWith(u"http://") ? "80" : "";
}

QString port_text(const Alert& alert)
{
    if (alert.port != 0) {
        return QString::number(alert.port);
    }
    if (alert.monitor_type != MonitorType::http) {
        return {};
    }
    const int port = QUrl(with_scheme(alert.host)).port(0);
    return port != 0 ? QString::number(port) : default_port(alert.host);
}

} // namespace

EmailContent build_email(const Alert& alert, Language language, WallTime time)
{
    const EmailTemplates& templates = language == Language::chinese ? CHINESE_TEMPLATES : ENGLISH_TEMPLATES;
    const EmailTemplate& chosen = alert.is_recovery() ? templates.up : templates.down;
    const Placeholders values{
        {"name", alert.monitor_name},
        {"type", monitor_type_name(alert.monitor_type)},
        {"host", alert.host},
        {"port", port_text(alert)},
        {"time", display_timestamp(time)},
        {"error_summary", extract_error_summary(alert.message, language)},
        {"error_detail", alert.message},
    };
    return {fill_placeholders(chosen.subject, values), fill_placeholders(chosen.body, values)};
}

QString extract_error_summary(const QString& error, Language language)
{
    const bool chinese = language == Language::chinese;
    for (const ErrorKeyword& entry : ERROR_KEYWORDS) {
        if (error.contains(entry.keyword, Qt::CaseInsensitive)) {
            return chinese ? entry.chinese : entry.english;
        }
    }
    return chinese ? "目标站点连接异常" : "Website connection error";
}

} // namespace vantrel
