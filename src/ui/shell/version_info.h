#pragma once

#include <QUrl>

namespace vantrel {

/// What the maker's version file says.
struct VersionInfo {
    /// As it was written.
    QString version;
    /// Empty unless it is an http or https address.
    QUrl download_url;
};

/// Blocks until the file has arrived. Throws an Error that says what went wrong.
VersionInfo fetch_version_info(const QString& url);

/// 1 when the first is the newer version, -1 when it is the older, else 0. Throws an Error unless both are decimal
/// numbers joined by dots.
int compare_versions(const QString& version1, const QString& version2);

} // namespace vantrel
