/*
 * Registers the object's open slot as the handler for http, https and file links, and unregisters
 * it when the object is destroyed.
 */
#include "ui/shell/opened_links.h"

#include <QDesktopServices>

namespace vantrel::test {
namespace {

constexpr const char* SCHEMES[] = {"http", "https", "file"};

} // namespace

OpenedLinks::OpenedLinks()
{
    for (const char* scheme : SCHEMES) {
        QDesktopServices::setUrlHandler(scheme, this, "open");
    }
}

OpenedLinks::~OpenedLinks()
{
    for (const char* scheme : SCHEMES) {
        QDesktopServices::unsetUrlHandler(scheme);
    }
}

} // namespace vantrel::test
