#include "store/stores.h"

#include "core/console.h"
#include "store/secrets.h"

namespace vantrel {

Stores::Stores(const QString& path, const Clock& clock) : database(path, clock)
{
    if (const std::optional<QString> problem = key_file_problem()) {
        console::line("[数据保护]", *problem);
    }
}

} // namespace vantrel
