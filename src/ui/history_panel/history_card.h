#pragma once

#include "core/check_history.h"
#include "core/translator.h"

#include <QDate>
#include <QFrame>

namespace vantrel {

/// One record of the check history. Its buttons only ask; the panel acts.
class HistoryCard : public QFrame {
    Q_OBJECT

public:
    HistoryCard(CheckHistoryRecord record, const Translator& translator, QDate today, QWidget* parent = nullptr);

signals:
    void delete_requested(qint64 record_id);
    void recheck_requested(const QString& ip);
    void detail_requested(const vantrel::CheckHistoryRecord& record);

private:
    QLayout* _make_button_row(const Translator& translator);

    CheckHistoryRecord _record;
};

} // namespace vantrel
