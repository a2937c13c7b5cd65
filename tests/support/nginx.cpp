/*
 * Writes one nginx configuration for a list of sites into a new temporary folder and runs nginx on
 * it in the foreground. The list must not be empty, because the last site's port is the one that
 * is waited for.
 */
#include "support/nginx.h"

#include "support/support.h"

namespace vantrel::test {
namespace {

QString server_block(const Site& site)
{
    QString block = QStringLiteral("server {\nlisten %1:%2 backlog=4096").arg(site.address).arg(site.port);
    if (site.certificate) {
        block += " ssl;\nssl_protocols TLSv1.2 TLSv1.3;\nssl_certificate " +
                 debian_path(site.certificate->certificate) + ";\nssl_certificate_key " +
                 debian_path(site.certificate->key);
    }
    return block + ";\n" + site.directives + "\n}\n";
}

QStringList arguments_for(const std::vector<Site>& sites)
{
    QString configuration = "daemon off; master_process off; user root root; pid nginx.pid; error_log stderr;\n"
                            "events { worker_connections 1000; }\n"
                            "http {\naccess_log off;\n";
    // nginx creates these folders when it starts. Relative names put them below the "-p" folder
    // rather than in the system's.
    for (const char* kind : {"client_body", "proxy", "fastcgi", "uwsgi", "scgi"}) {
        configuration += QStringLiteral("%1_temp_path %1;\n").arg(kind);
    }
    for (const Site& site : sites) {
        configuration += server_block(site);
    }

    const QString folder = make_temporary_folder();
    // The last brace closes `http`.
    write_file(folder + "/nginx.conf", configuration.toUtf8() + "}\n");
    const QString seen = debian_path(folder);
    // "-e" covers the errors that nginx reports before it has read `error_log`.
    return {"-p", seen, "-c", seen + "/nginx.conf", "-e", "stderr"};
}

} // namespace

// nginx opens its ports in the order of the sites, so the last one shows that all are open.
Nginx::Nginx(const std::vector<Site>& sites) : ServerProcess("nginx", arguments_for(sites), sites.back().port) {}

} // namespace vantrel::test
