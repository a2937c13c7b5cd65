#pragma once

#include <QTextEdit>

namespace vantrel {

/// The box for the address list. It takes no drop but a ".txt" or ".csv" file, whose text replaces its own.
class AddressListEdit : public QTextEdit {
    Q_OBJECT

signals:
    /// The box has kept its text.
    void import_failed(const QString& error);

protected:
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;
};

} // namespace vantrel
