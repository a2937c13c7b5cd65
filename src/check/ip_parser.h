#pragma once

#include "check/network_checker.h"
#include "net/address.h"

#include <optional>
#include <vector>

namespace vantrel {

/// Whether the whole text is an IPv4 address. Leading zeros pass; `parse_ipv4` and `decimal_host` read them as decimal.
bool validate_ip(QStringView ip);

/// What an entry gets for the fields that it leaves out.
struct IpEntryDefaults {
    std::optional<QString> global_port;
    std::optional<QString> global_username;
    std::optional<QString> global_password;
    std::optional<QString> global_url;
    std::optional<int> global_ssh_port;
};

struct IpEntryRecord {
    /// As it was typed.
    QString ip;
    std::optional<QString> username;
    std::optional<QString> password;
    std::optional<QString> port;
    std::optional<QString> url;
    int ssh_port = 22;
    /// The entry without the white space around it.
    QString original;

    bool operator==(const IpEntryRecord&) const = default;
};

/// Reads "address::user::password::ports::URL", of which all but the address may be left out, and "address::::ports".
/// No value when the address is not valid.
std::optional<IpEntryRecord> parse_ip_entry(const QString& entry, const IpEntryDefaults& defaults = {});
/// One entry on each line. Lines that are no entry are dropped.
std::vector<IpEntryRecord> parse_ip_list(const QString& text, const IpEntryDefaults& defaults = {});
/// An entry as a target of the batch check.
std::optional<CheckTarget> extract_ip_tuple(const QString& entry, const std::optional<QString>& global_port = {},
                                            const std::optional<QString>& global_url = {});

} // namespace vantrel
