#pragma once

#include "check/network_checker.h"
#include "core/single_result_data.h"
#include "ui/common/controls.h"

#include <QGroupBox>

#include <optional>

namespace vantrel {

/// The lower part of the quick check tab: a title with the share button, and the three statuses.
class QuickResultView : public QGroupBox {
    Q_OBJECT

public:
    explicit QuickResultView(const Translator& translator);

    void show_checking();
    /// `url` decides whether a certificate note is shown.
    void show_result(const CheckTarget& target, const CheckResult& result, const QString& url);

    /// No value while no result is on screen.
    const std::optional<SingleResultData>& shown_result() const { return _shown_result; }

signals:
    void share_requested();

private:
    /// Empties the statuses, and puts the state, if any, behind the title.
    void _reset(const QString& state = {});

    const Translator& _translator;
    QLabel* _title_label;
    QLabel* _network_status_label;
    RichLabel* _port_status_label;
    RichLabel* _url_status_label;
    std::optional<SingleResultData> _shown_result;
};

} // namespace vantrel
