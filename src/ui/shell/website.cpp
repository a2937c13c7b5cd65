#include "ui/shell/website.h"

#include "core/config.h"

namespace vantrel {

QString website_host(Language language)
{
    return language == Language::chinese ? ZH_WEBSITE_HOST : EN_WEBSITE_HOST;
}

QString website_url(Language language, const QString& page)
{
    const QString root = "https://" + website_host(language);
    return page.isEmpty() ? root : root + (language == Language::chinese ? "/zh-CN/" : "/en-US/") + page;
}

QString version_check_url(Language language)
{
    return website_url(language) + "/version/vantrel/" + (language == Language::chinese ? "zh.json" : "en.json");
}

} // namespace vantrel
