#pragma once

#include "core/batch_url_result.h"
#include "core/translator.h"

#include <QFrame>

namespace vantrel {

/// One URL of a batch, with its status in the colour of the outcome.
class UrlResultCard : public QFrame {
    Q_OBJECT

public:
    UrlResultCard(const BatchUrlResult& result, const Translator& translator, QWidget* parent = nullptr);

signals:
    void delete_requested();
};

} // namespace vantrel
