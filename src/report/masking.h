#pragma once

#include <QString>

// What hides the addresses in a shared report. Whatever a mask does not recognise passes through unchanged.

namespace vantrel {

/// "192.0.2.10" gives "192.***.***.10", and so for any text of four dotted parts.
QString mask_ip(const QString& ip);

/// "https://admin:secret@www.example.co.uk:8443/a" gives "https://***@www.e**e.co.uk:8443/a". An IPv4 host gets the IP
/// mask. Only for http and https.
QString mask_url(const QString& url);

/// Masks every http or https URL in the text, and then every IPv4 address that remains.
QString desensitize_text(const QString& text);

/// The same for a text that is known to be one URL, though it may lack its scheme or hold blanks.
QString desensitize_typed_url(const QString& url);

/// The same for the status of a URL, whose error detail may name the bare host: "Failed to connect to example.com".
QString desensitize_url_status(const QString& status, const QString& url);

} // namespace vantrel
