#pragma once

#include "core/language.h"

// The maker has one website for each language.
namespace vantrel {

QString website_host(Language language);
/// A page such as "blog"; without one, the root.
QString website_url(Language language, const QString& page = {});
QString version_check_url(Language language);

} // namespace vantrel
