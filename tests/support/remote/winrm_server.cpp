/*
 * Runs a WinRM server written in Python and, on demand, a Kerberos KDC beside it. The constructor
 * writes the script, the account and the Kerberos configuration, sets the environment and starts
 * the server; `start_kerberos` then creates the principals and the keytab in the same folder. What
 * clients sent is read back from files there.
 */
#include "support/remote/winrm_server.h"

#include "support/support.h"

#include <QJsonDocument>
#include <QJsonObject>

namespace vantrel::test {
namespace {

// Host names are not canonicalised through DNS, so a client asks for the service under the name it
// was given. That name must equal the address in the "HTTP/" principal.
constexpr char KERBEROS_CONFIGURATION[] = R"(
[libdefaults]
default_realm = VANTREL.TEST
dns_canonicalize_hostname = false
qualify_shortname = ""
dns_lookup_kdc = false
default_rcache_name = none:
[realms]
VANTREL.TEST = {
    kdc = 127.0.0.1
    kdc_listen = 127.0.0.1:88
    kdc_tcp_listen = 127.0.0.1:88
    database_name = %1/principals
    key_stash_file = %1/stash
}
[logging]
kdc = STDERR
)";

} // namespace

WinRmServer::WinRmServer(const WinRmScript& script, QString address)
    : _address(std::move(address)), _folder(make_temporary_folder())
{
    set_script(script);
    write_file(_folder + "/accounts", QString("OFFICE:%1:%2\n").arg(USERNAME, PASSWORD).toUtf8());
    const QString folder = debian_path(_folder);
    write_file(_folder + "/krb5.conf", QString(KERBEROS_CONFIGURATION).arg(folder).toUtf8());
    // This process is a Kerberos client too and needs the path as it sees it itself, while the
    // started programs get the path as Debian sees it.
    for (const char* variable : {"KRB5_CONFIG", "KRB5_KDC_PROFILE"}) {
        set_environment(variable, _folder.toStdString() + "/krb5.conf");
        _kerberos.insert(variable, folder + "/krb5.conf");
    }
    // Only the started programs need the keytab, and `start_kerberos` fills it later.
    _kerberos.insert("KRB5_KTNAME", folder + "/keytab");

    _server.emplace(
        SYSTEM_PYTHON,
        QStringList{debian_path(source_path("tests/support/remote/winrm_server.py")), _address, "5985", folder}, 5985,
        _kerberos);
}

WinRmServer::~WinRmServer()
{
    // The environment outlives this object, and would otherwise still name its folder to later
    // tests.
    set_environment("KRB5_CONFIG", "");
    set_environment("KRB5_KDC_PROFILE", "");
}

void WinRmServer::start_kerberos()
{
    // The database must exist before principals can be added. "-s" stashes the master key, so the
    // KDC can start without asking for it.
    run_program("kdb5_util", {"create", "-s", "-P", "master"}, _kerberos);
    // With this flag, the KDC wants proof of the password before it issues a ticket.
    run_program("kadmin.local", {"addprinc", "+requires_preauth", "-pw", PASSWORD, USERNAME}, _kerberos);
    // No one types the service's password, so its key is random and reaches the server through the
    // keytab.
    run_program("kadmin.local", {"addprinc", "-randkey", "HTTP/" + _address}, _kerberos);
    run_program("kadmin.local", {"ktadd", "-k", _kerberos.value("KRB5_KTNAME"), "HTTP/" + _address}, _kerberos);
    // The KDC starts last, when its database is complete. "-n" keeps it in the foreground, where
    // `ServerProcess` can hold it.
    _kdc.emplace("krb5kdc", QStringList{"-n"}, 88, _kerberos);
}

void WinRmServer::set_script(const WinRmScript& script) const
{
    const QJsonObject fields{{"status", script.status},
                             {"errors", QString(script.errors.toHex())},
                             {"trouble", script.trouble},
                             {"trouble_at", script.trouble_at}};
    write_file(_folder + "/script.json", QJsonDocument(fields).toJson());
}

QStringList WinRmServer::requests() const
{
    return _recorded("request");
}

QString WinRmServer::mechanism() const
{
    const QStringList mechanisms = _recorded("mechanism");
    // Without requests the index is -1, for which `value` gives an empty string instead of
    // failing.
    return mechanisms.value(mechanisms.size() - 1);
}

QByteArray WinRmServer::traffic() const
{
    return read_file(_folder + "/traffic");
}

QStringList WinRmServer::_recorded(const QString& field) const
{
    QStringList values;
    for (const QByteArray& line : read_file(_folder + "/requests").split('\n')) {
        if (!line.isEmpty()) {
            // A record without the field adds an empty string, so there is one value for each
            // recorded line.
            values << QJsonDocument::fromJson(line)[field].toString();
        }
    }
    return values;
}

} // namespace vantrel::test
