#pragma once

#include <QAbstractScrollArea>

#include <optional>
#include <vector>

namespace vantrel {

/// A scrolling column of cards, of which only those near the view exist as widgets. See `CardList`, which adds the
/// values that the cards are made from.
class CardView : public QAbstractScrollArea {
    Q_OBJECT

public:
    qsizetype count() const { return std::ssize(_places); }
    /// Scrolls a card into view. The widget lasts until it is scrolled away again.
    QWidget& reveal(qsizetype index);
    void scroll_to_top();

signals:
    /// Cards were added, removed or replaced.
    void cards_changed();

protected:
    CardView();

    virtual QWidget* make_card(qsizetype index) = 0;

    /// Replaces every card, and stays at the scroll position as far as the new ones reach.
    void reset_cards(qsizetype count);
    void append_card();
    void remove_card(qsizetype index);
    /// Nothing for a card that has been dropped and only waits for its deletion.
    std::optional<qsizetype> index_of(const QWidget* card) const;

    bool viewportEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;
    bool focusNextPrevChild(bool next) override;

private:
    struct Place {
        QWidget* card = nullptr;
        /// As last measured; nothing for a card that has never been built.
        std::optional<int> height;
        int least_width = 0;
    };

    /// The card that keeps its distance from the top of the view while the heights around it become known.
    struct Anchor {
        qsizetype index = 0;
        int y = 0;
    };

    void _arrange_later();
    void _arrange(bool stay_at_end = false);
    void _arrange_around(Anchor anchor, bool stay_at_end = false);
    void _build_around(Anchor anchor);
    /// Builds the card if need be, and returns its pitch.
    int _measure(qsizetype index);
    void _update_scroll_bars();
    void _position_cards();
    void _order_tab_stops();
    void _drop(Place& place);

    Anchor _first_in_view() const;
    int _width_of(const Place& place) const;
    /// From the top of a card to the top of the next.
    int _pitch(const Place& place) const;
    int _top_of(qsizetype index) const;

    std::vector<Place> _places;
    /// The height that is assumed for a card until it has been built.
    int _typical_height = 0;
    bool _arranging = false;
    bool _tab_order_stale = false;
};

} // namespace vantrel
