#pragma once

#include "core/translator.h"

#include <QFrame>

#include <array>

namespace vantrel {

/// Response times and uptimes, side by side, and on request the days for which a certificate is still valid.
class StatisticsCards : public QFrame {
    Q_OBJECT

public:
    explicit StatisticsCards(const Translator& translator, QWidget* parent = nullptr);

    /// Milliseconds and percentages.
    void update_stats(qint64 response_time, qint64 avg_response, double uptime_24h, double uptime_30d);
    void show_cert_card(const QString& expiry_date, qint64 days_remaining);
    void hide_cert_card();
    /// Dashes in place of the figures, and no certificate card.
    void clear();

private:
    class Card;

    std::array<Card*, 4> _cards;
    Card* _cert_card;
};

} // namespace vantrel
