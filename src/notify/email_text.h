#pragma once

#include "core/clock.h"
#include "core/language.h"
#include "notify/alert.h"
#include "notify/mail_message.h"

namespace vantrel {

/// The subject and the plain-text body of an alert's e-mail.
EmailContent build_email(const Alert& alert, Language language, WallTime time);

/// A few plain words for a check's raw error text.
QString extract_error_summary(const QString& error, Language language);

} // namespace vantrel
