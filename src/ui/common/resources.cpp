#include "ui/common/resources.h"

#include <QCoreApplication>

namespace vantrel {

QString resource_path(const QString& relative)
{
    return QCoreApplication::applicationDirPath() + u'/' + relative;
}

} // namespace vantrel
