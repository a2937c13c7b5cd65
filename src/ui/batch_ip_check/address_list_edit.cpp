#include "ui/batch_ip_check/address_list_edit.h"

#include "check/target_list.h"
#include "core/guard.h"

#include <QDropEvent>
#include <QMimeData>

namespace vantrel {
namespace {

QString first_file(const QDropEvent& event)
{
    return event.mimeData()->urls().value(0).toLocalFile();
}

void accept_address_file(QDropEvent& event)
{
    // Accepting a proposed move would tell the file manager to delete the file.
    event.setDropAction(Qt::CopyAction);
    event.setAccepted(is_address_file(first_file(event)));
}

} // namespace

void AddressListEdit::dragEnterEvent(QDragEnterEvent* event)
{
    accept_address_file(*event);
}

void AddressListEdit::dragMoveEvent(QDragMoveEvent* event)
{
    accept_address_file(*event);
}

void AddressListEdit::dropEvent(QDropEvent* event)
{
    accept_address_file(*event);
    if (!event->isAccepted()) {
        return;
    }
    try {
        setPlainText(read_address_file(first_file(*event)));
    } catch (...) {
        emit import_failed(current_error_text());
    }
}

} // namespace vantrel
