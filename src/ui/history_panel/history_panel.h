#pragma once

#include "core/clock.h"
#include "core/translator.h"
#include "ui/common/card_list.h"
#include "ui/history_panel/history_page.h"

class QDateEdit;
class QLabel;
class QLineEdit;
class QPushButton;

namespace vantrel {

/// The history tab: past checks, newest first, filtered by target and date, twenty to a page. When the store fails, the
/// list stays as it was and a console line says why.
class HistoryPanel : public QWidget {
    Q_OBJECT

public:
    HistoryPanel(const Translator& translator, CheckHistoryStore& store, const Clock& clock, QWidget* parent = nullptr);

    /// Reads the current page anew. A hidden tab leaves that until it is shown.
    void load_history();

signals:
    /// A card's re-check button was clicked.
    void recheck_requested(const QString& ip);

protected:
    void showEvent(QShowEvent* event) override;

private:
    QLayout* _make_filter_row();
    QLayout* _make_bottom_row();
    QWidget* _make_card(const CheckHistoryRecord& record);
    QDate _today() const;

    void _set_language();
    void _follow_today();
    bool _load_page(qint64 page);
    void _turn_to(qint64 page);
    void _update_pagination();
    void _delete_record(qint64 record_id);
    void _clear_all();

    const Translator& _translator;
    CheckHistoryStore& _store;
    const Clock& _clock;
    HistoryPage _page;
    /// False while the user has another day as the end date.
    bool _ends_today = true;

    QLineEdit* _filter_ip_input;
    QDateEdit* _start_date_edit;
    QDateEdit* _end_date_edit;
    CardList<CheckHistoryRecord>* _cards;
    QPushButton* _prev_btn;
    QLabel* _page_label;
    QPushButton* _next_btn;
};

} // namespace vantrel
