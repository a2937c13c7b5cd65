#include "remote/wsman_messages.h"

#include "core/text.h"
#include "remote/remote.h"

#include <QUuid>
#include <QXmlStreamReader>

namespace vantrel::wsman {
namespace {

using Kind = RemoteError::Kind;

const QString TRANSFER = "http://schemas.xmlsoap.org/ws/2004/09/transfer";
const QString SHELL = "http://schemas.microsoft.com/wbem/wsman/1/windows/shell";

constexpr char ENVELOPE[] = R"(<s:Envelope xmlns:s="http://www.w3.org/2003/05/soap-envelope"
    xmlns:a="http://schemas.xmlsoap.org/ws/2004/08/addressing"
    xmlns:w="http://schemas.dmtf.org/wbem/wsman/1/wsman.xsd"
    xmlns:rsp="%1">
  <s:Header>
    <a:To>%2</a:To>
    <a:ReplyTo>
      <a:Address s:mustUnderstand="true">http://schemas.xmlsoap.org/ws/2004/08/addressing/role/anonymous</a:Address>
    </a:ReplyTo>
    <a:Action s:mustUnderstand="true">%3</a:Action>
    <a:MessageID>uuid:%4</a:MessageID>
    <w:ResourceURI s:mustUnderstand="true">%1/cmd</w:ResourceURI>
    <w:MaxEnvelopeSize s:mustUnderstand="true">153600</w:MaxEnvelopeSize>
    <w:Locale xml:lang="en-US" s:mustUnderstand="false"/>
    <w:OperationTimeout>PT%5S</w:OperationTimeout>
    %6
  </s:Header>
  <s:Body>%7</s:Body>
</s:Envelope>)";

/// Code page 65001 makes the shell write UTF-8.
constexpr char SHELL_OPTIONS[] = R"(<w:OptionSet><w:Option Name="WINRS_NOPROFILE">TRUE</w:Option>)"
                                 R"(<w:Option Name="WINRS_CODEPAGE">65001</w:Option></w:OptionSet>)";

QString element(const QString& name, const QString& text)
{
    return QString("<%1>%2</%1>").arg(name, text.toHtmlEscaped());
}

QString shell_selector(const Target& target)
{
    return QString(R"(<w:SelectorSet><w:Selector Name="ShellId">%1</w:Selector></w:SelectorSet>)")
        .arg(target.shell_id.toHtmlEscaped());
}

QByteArray envelope(const Target& target, const QString& action, const QString& headers, const QString& body)
{
    const double seconds = std::chrono::duration<double>(target.operation_timeout).count();
    return QString(ENVELOPE)
        .arg(SHELL, target.endpoint.toHtmlEscaped(), action, QUuid::createUuid().toString(QUuid::WithoutBraces),
             format_fixed(seconds, 3), headers, body)
        .toUtf8();
}

struct Fault {
    /// The most specific one, such as "w:TimedOut".
    QString code;
    QString reason;
};

Fault read_fault(QXmlStreamReader& xml)
{
    Fault fault;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement) {
            continue;
        }
        if (xml.name() == u"Value") {
            fault.code = xml.readElementText().trimmed();
        } else if (fault.reason.isEmpty() && (xml.name() == u"Text" || xml.name() == u"Message")) {
            fault.reason = xml.readElementText(QXmlStreamReader::IncludeChildElements).simplified();
        }
    }
    return fault;
}

RemoteError error_of(const Fault& fault)
{
    // The reason is in the server's language, so only the code can tell.
    if (fault.code.section(u':', -1) == "TimedOut") {
        return {Kind::timeout, "The operation timed out"};
    }
    return {Kind::fault, QString("%1 (%2)").arg(fault.reason, fault.code)};
}

void read_element(QXmlStreamReader& xml, Answer& answer)
{
    const QString name = xml.name().toString();
    const QXmlStreamAttributes attributes = xml.attributes();
    if (name == "ShellId" || (name == "Selector" && attributes.value("Name") == u"ShellId")) {
        answer.shell_id = xml.readElementText().trimmed();
    } else if (name == "CommandId") {
        answer.command_id = xml.readElementText().trimmed();
    } else if (name == "Stream") {
        QByteArray& stream = attributes.value("Name") == u"stderr" ? answer.errors : answer.output;
        stream += QByteArray::fromBase64(xml.readElementText().toLatin1());
    } else if (name == "CommandState") {
        answer.done = attributes.value("State").endsWith(u"/Done");
    } else if (name == "ExitCode") {
        answer.exit_code = parse_whole_number(xml.readElementText());
    } else if (name == "Fault") {
        throw error_of(read_fault(xml));
    }
}

} // namespace

QByteArray create_request(const Target& target)
{
    return envelope(target, TRANSFER + "/Create", SHELL_OPTIONS,
                    "<rsp:Shell><rsp:InputStreams>stdin</rsp:InputStreams>"
                    "<rsp:OutputStreams>stdout stderr</rsp:OutputStreams></rsp:Shell>");
}

QByteArray command_request(const Target& target, const QString& command, const QStringList& arguments)
{
    QString line = element("rsp:Command", command);
    for (const QString& argument : arguments) {
        line += element("rsp:Arguments", argument);
    }
    return envelope(target, SHELL + "/Command", shell_selector(target),
                    "<rsp:CommandLine>" + line + "</rsp:CommandLine>");
}

QByteArray receive_request(const Target& target, const QString& command_id)
{
    const QString body =
        R"(<rsp:Receive><rsp:DesiredStream CommandId="%1">stdout stderr</rsp:DesiredStream></rsp:Receive>)";
    return envelope(target, SHELL + "/Receive", shell_selector(target), body.arg(command_id.toHtmlEscaped()));
}

QByteArray signal_request(const Target& target, const QString& command_id)
{
    const QString body = R"(<rsp:Signal CommandId="%1"><rsp:Code>%2/signal/terminate</rsp:Code></rsp:Signal>)";
    return envelope(target, SHELL + "/Signal", shell_selector(target), body.arg(command_id.toHtmlEscaped(), SHELL));
}

QByteArray delete_request(const Target& target)
{
    return envelope(target, TRANSFER + "/Delete", shell_selector(target), {});
}

Answer parse_answer(const QByteArray& message)
{
    QXmlStreamReader xml(message);
    if (!xml.readNextStartElement() || xml.name() != u"Envelope") {
        throw RemoteError(Kind::protocol, "The answer is no SOAP message");
    }
    Answer answer;
    while (!xml.atEnd()) {
        if (xml.readNext() == QXmlStreamReader::StartElement) {
            read_element(xml, answer);
        }
    }
    if (xml.hasError()) {
        throw RemoteError(Kind::protocol, "The answer is not well-formed XML");
    }
    return answer;
}

} // namespace vantrel::wsman
