#pragma once

#include "core/translator.h"

#include <QDialog>
#include <QStringList>

namespace vantrel {

/// Says that a reboot failed, and lists the commands that prepare a Windows host, each with a copy button. Only the
/// title follows the language.
class RebootErrorDialog : public QDialog {
public:
    RebootErrorDialog(const Translator& translator, const QString& ip, const QString& error_msg,
                      const QStringList& commands, QWidget* parent = nullptr);
};

} // namespace vantrel
