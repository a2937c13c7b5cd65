#pragma once

#include "ui/common/card_view.h"

#include <QList>

#include <functional>
#include <utility>

namespace vantrel {

/// A list of values, shown as cards. A card is built when its value comes near the view and dropped when it leaves, so
/// whatever the user changes on a card belongs in its value: see `update_value`.
///
/// A card may go at any turn of the event loop. Connect a signal of a card that opens a dialog with
/// `Qt::QueuedConnection`, so that the dialog doesn't run inside the card's own handler.
template <typename Value>
class CardList : public CardView {
public:
    using CardMaker = std::function<QWidget*(const Value&)>;

    explicit CardList(CardMaker maker) : _maker(std::move(maker)) {}

    const QList<Value>& values() const { return _values; }

    void set_values(QList<Value> values)
    {
        _values = std::move(values);
        reset_cards(_values.size());
        emit cards_changed();
    }

    void clear()
    {
        set_values({});
        scroll_to_top();
    }

    void append(Value value)
    {
        _values.append(std::move(value));
        append_card();
        emit cards_changed();
    }

    /// Keeps what the card now shows, for the next time that it is built.
    void update_value(const QWidget* card, Value value)
    {
        if (const auto index = index_of(card)) {
            _values[*index] = std::move(value);
        }
    }

    /// Removes this very card and its value, though others may be equal.
    void remove(const QWidget* card)
    {
        if (const auto index = index_of(card)) {
            _values.removeAt(*index);
            remove_card(*index);
            emit cards_changed();
        }
    }

private:
    QWidget* make_card(qsizetype index) override { return _maker(_values.at(index)); }

    CardMaker _maker;
    QList<Value> _values;
};

} // namespace vantrel
