/*
 * Shows figures as cards in one row and keeps them legible in whatever width the row leaves them.
 * Four cards sit in an array whose order update_stats relies on; the certificate card stands apart
 * and is shown on request. A new figure and a new card width both lead to the same fitting step,
 * which picks the largest font that still holds the text.
 */
#include "ui/monitor_center/detail/statistics_cards.h"

#include "ui/common/layout.h"
#include "ui/monitor_center/components/percent_text.h"
#include "ui/monitor_center/detail/blocks.h"

namespace vantrel {
namespace {

constexpr int CARD_MARGIN = 15;
constexpr int NARROW_CARD = 110;
constexpr int NARROW_CARD_MARGIN = 6;
constexpr int VALUE_SIZE = 28;
constexpr int SMALLEST_VALUE_SIZE = 12;

} // namespace

/// The detail view can't scroll sideways, so a card takes the width that it is given, and its figure shrinks to fit.
class StatisticsCards::Card : public QFrame {
public:
    // A period ties the sub label to a translated text. The certificate card passes none, because
    // show_cert_card writes its date there.
    Card(const QString& object_name, const Translated& title, const std::optional<Translated>& period = {})
        : _value_label(value_label("value_label", {.color = theme::HEALTHY})),
          _sub_label(value_label("sub_label", {.color = theme::TEXT_FAINT, .size = 11}))
    {
        setObjectName(object_name);
        setStyleSheet(theme::sheet("#%1 { background-color: $CARD; border-radius: 6px; }").arg(object_name));
        QLabel* title_label = plain_label(title, theme::text({.color = theme::TEXT_SECONDARY, .size = 12}));
        setLayout(column({title_label, _value_label, _sub_label}, {.margins = CARD_MARGIN, .spacing = 5}));
        // Ignored leaves the content out of the card's width, so a long figure can't push the row
        // wider.
        setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
        // The height is fixed for the largest font, 28 + 10 = 38 pixels, so the card doesn't
        // change height when the figure shrinks.
        _value_label->setFixedHeight(VALUE_SIZE + 10);
        if (period) {
            bind_text(_sub_label, &QLabel::setText, *period);
        }
    }

    void set_value(const QString& text)
    {
        _value_label->setText(text);
        _fit_value();
    }
    void set_subtext(const QString& text) { _sub_label->setText(text); }

protected:
    void resizeEvent(QResizeEvent* /*event*/) override
    {
        // A card 100 pixels wide gets side margins of 6 and keeps 88 for the figure, where margins
        // of 15 would leave 70. At 110 the wide margins apply again.
        const int side = width() < NARROW_CARD ? NARROW_CARD_MARGIN : CARD_MARGIN;
        layout()->setContentsMargins(side, CARD_MARGIN, side, CARD_MARGIN);
        // Applies the new margins at once. Without it _fit_value would measure against the label's
        // old width.
        layout()->activate();
        _fit_value();
    }

private:
    void _fit_value()
    {
        QFont fitted = font();
        fitted.setBold(true);
        // Tries 28 pixels first and goes down one at a time. If even 12 is too wide, the loop runs
        // out with 12 set, and that size is used.
        for (int pixels = VALUE_SIZE; pixels >= SMALLEST_VALUE_SIZE; --pixels) {
            fitted.setPixelSize(pixels);
            if (QFontMetrics(fitted).horizontalAdvance(_value_label->text()) <= _value_label->width()) {
                break;
            }
        }
        _value_label->setFont(fitted);
    }

    QLabel* _value_label;
    QLabel* _sub_label;
};

StatisticsCards::StatisticsCards(const Translator& translator, QWidget* parent)
    : QFrame(parent),
      _cards{new Card("response_card", {translator, "stat_response"}, Translated{translator, "stat_current"}),
             new Card("avg_response_card", {translator, "stat_avg_response"}, Translated{translator, "stat_24h"}),
             new Card("uptime_24h_card", {translator, "stat_uptime"}, Translated{translator, "stat_24h"}),
             new Card("uptime_30d_card", {translator, "stat_uptime"}, Translated{translator, "stat_30d"})},
      _cert_card(new Card("cert_card", {translator, "stat_cert_validity"}))
{
    style_as_block(this, "stats_cards");
    setLayout(row({_cards[0], _cards[1], _cards[2], _cards[3], _cert_card}, {.margins = BLOCK_MARGIN, .spacing = 15}));
    update_stats(4, 5, 100, 100);
    hide_cert_card();
}

void StatisticsCards::update_stats(qint64 response_time, qint64 avg_response, double uptime_24h, double uptime_30d)
{
    _cards[0]->set_value(QString::number(response_time) + " ms");
    _cards[1]->set_value(QString::number(avg_response) + " ms");
    _cards[2]->set_value(percent_text(uptime_24h));
    _cards[3]->set_value(percent_text(uptime_30d));
}

void StatisticsCards::show_cert_card(const QString& expiry_date, qint64 days_remaining)
{
    // Figure and date are set while the card may still be hidden. Once it is shown, it takes its
    // share of the row, and resizeEvent fits the figures to the new widths.
    _cert_card->set_value(QString::number(days_remaining) + " 天");
    _cert_card->set_subtext('(' + expiry_date + ')');
    _cert_card->show();
}

void StatisticsCards::hide_cert_card()
{
    // A hidden card takes no room in the layout, so the other four share the full width.
    _cert_card->hide();
}

void StatisticsCards::clear()
{
    // The sub labels stay, since they name periods and not results. The certificate card isn't in
    // this array and keeps its old text until show_cert_card replaces it.
    for (Card* card : _cards) {
        card->set_value("-");
    }
    hide_cert_card();
}

} // namespace vantrel
