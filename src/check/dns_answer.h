#pragma once

#include <QByteArray>
#include <QStringList>

namespace vantrel {

/// The number of a record type, given by its name in any letter case or as "TYPE257". Throws Error for an unknown one.
int dns_type_code(const QString& record_type);

/// The records of that type at the end of the alias chain, each as one text, in the order of the answer. They are in
/// zone-file form, except that exactly "SOA" gives only the two names, and exactly "TXT" the bare strings.
/// Throws Error when the message is malformed.
QStringList render_dns_answer(QByteArrayView message, const QString& record_type);

} // namespace vantrel
