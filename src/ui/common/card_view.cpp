#include "ui/common/card_view.h"

#include "core/guard.h"
#include "ui/common/theme.h"

#include <QCoreApplication>
#include <QScopedValueRollback>
#include <QScrollBar>

#include <algorithm>
#include <span>
#include <utility>

namespace vantrel {
namespace {

/// Between the cards, and around them.
constexpr int GAP = 10;
/// How far beyond the view cards are built. It exceeds what Tab can skip, so that Tab always finds the next card.
constexpr int REACH = 300;
constexpr int SCROLL_STEP = 20;

bool holds_focus(const QWidget& card)
{
    return card.isAncestorOf(card.window()->focusWidget());
}

/// In the order in which Tab visits them.
QWidgetList tab_stops_of(const QWidget& card)
{
    QWidgetList stops;
    for (QWidget* widget = card.nextInFocusChain(); widget != &card; widget = widget->nextInFocusChain()) {
        if (card.isAncestorOf(widget) && (widget->focusPolicy() & Qt::TabFocus) != 0) {
            stops << widget;
        }
    }
    return stops;
}

} // namespace

CardView::CardView()
{
    setObjectName("scroll_area");
    viewport()->setObjectName("cards_container");
    setStyleSheet(
        theme::sheet("#scroll_area { background-color: $PANEL; border: 1px solid $BORDER; border-radius: 8px; }"
                     "#cards_container { background-color: $PANEL; }"));
    horizontalScrollBar()->setStyleSheet(theme::sheet(R"(
        QScrollBar { background-color: $INPUT; height: 8px; border-radius: 4px; }
        QScrollBar::handle { background-color: $ACCENT; border-radius: 4px; min-width: 24px; }
        QScrollBar::add-line, QScrollBar::sub-line { width: 0px; }
        QScrollBar::add-page, QScrollBar::sub-page { background: none; }
    )"));
    verticalScrollBar()->setSingleStep(SCROLL_STEP);
    horizontalScrollBar()->setSingleStep(SCROLL_STEP);
}

QWidget& CardView::reveal(qsizetype index)
{
    _arrange_around({.index = index, .y = GAP});
    return *_places.at(static_cast<std::size_t>(index)).card;
}

void CardView::scroll_to_top()
{
    verticalScrollBar()->setValue(0);
}

void CardView::reset_cards(qsizetype count)
{
    for (Place& place : _places) {
        _drop(place);
    }
    _places.assign(static_cast<std::size_t>(count), {});
    _arrange();
}

void CardView::append_card()
{
    _places.emplace_back();
    _arrange_later();
}

void CardView::remove_card(qsizetype index)
{
    const auto place = _places.begin() + index;
    _drop(*place);
    _places.erase(place);
    _arrange();
}

std::optional<qsizetype> CardView::index_of(const QWidget* card) const
{
    const auto place = std::ranges::find(_places, card, &Place::card);
    return place == _places.end() ? std::nullopt : std::optional(place - _places.begin());
}

bool CardView::viewportEvent(QEvent* event)
{
    // A card that wants another size asks its parent, the viewport, for a new layout.
    if (event->type() == QEvent::Resize || event->type() == QEvent::LayoutRequest) {
        _arrange();
    }
    return QAbstractScrollArea::viewportEvent(event);
}

void CardView::showEvent(QShowEvent* /*event*/)
{
    _arrange();
}

void CardView::scrollContentsBy(int /*dx*/, int dy)
{
    _arrange(dy < 0 && verticalScrollBar()->value() == verticalScrollBar()->maximum());
}

bool CardView::focusNextPrevChild(bool next)
{
    const bool moved = QAbstractScrollArea::focusNextPrevChild(next);
    if (const QWidget* focused = window()->focusWidget(); moved && viewport()->isAncestorOf(focused)) {
        const int top = focused->mapTo(viewport(), QPoint()).y() - GAP;
        const int overhang = top + focused->height() + 2 * GAP - viewport()->height();
        verticalScrollBar()->setValue(verticalScrollBar()->value() + std::min(top, std::max(overhang, 0)));
    }
    return moved;
}

void CardView::_arrange_later()
{
    // Qt merges these requests, so a burst of new cards is arranged once.
    QCoreApplication::postEvent(viewport(), new QEvent(QEvent::LayoutRequest));
}

void CardView::_arrange(bool stay_at_end)
{
    if (isVisible() && !_arranging) {
        guarded(QStringLiteral("[卡片列表] 显示卡片失败"), [&] { _arrange_around(_first_in_view(), stay_at_end); });
    }
}

void CardView::_arrange_around(Anchor anchor, bool stay_at_end)
{
    const QScopedValueRollback arranging(_arranging, true);
    QScrollBar* bar = verticalScrollBar();
    // At either end the position is corrected, which may bring further cards into view.
    for (bool settled = false; !settled;) {
        _build_around(anchor);
        _update_scroll_bars();
        const int position = _top_of(anchor.index) - anchor.y;
        bar->setValue(stay_at_end ? bar->maximum() : position);
        settled = bar->value() == position;
        anchor = _first_in_view();
    }
    _position_cards();
    if (std::exchange(_tab_order_stale, false)) {
        _order_tab_stops();
    }
}

void CardView::_build_around(Anchor anchor)
{
    qsizetype end = anchor.index;
    for (int y = anchor.y; end < count() && y < viewport()->height() + REACH; ++end) {
        y += _measure(end);
    }
    qsizetype begin = anchor.index;
    for (int y = anchor.y; begin > 0 && y > -REACH;) {
        y -= _measure(--begin);
    }
    for (qsizetype index = 0; Place & place : _places) {
        const bool wanted = begin <= index && index < end;
        if (!wanted && place.card != nullptr && !holds_focus(*place.card)) {
            _drop(place);
        }
        ++index;
    }
}

int CardView::_measure(qsizetype index)
{
    Place& place = _places[static_cast<std::size_t>(index)];
    if (place.card == nullptr) {
        place.card = make_card(index);
        place.card->setParent(viewport());
        place.card->show();
        _tab_order_stale = true;
    }
    place.least_width = place.card->minimumSizeHint().width();
    place.height = place.card->hasHeightForWidth() ? place.card->heightForWidth(_width_of(place))
                                                   : place.card->sizeHint().height();
    if (_typical_height == 0) {
        _typical_height = *place.height;
    }
    return _pitch(place);
}

void CardView::_update_scroll_bars()
{
    int widest = 0;
    for (const Place& place : _places) {
        widest = std::max(widest, place.least_width);
    }
    const QSize view = viewport()->size();
    horizontalScrollBar()->setPageStep(view.width());
    horizontalScrollBar()->setMaximum(std::max(0, widest + 2 * GAP - view.width()));
    verticalScrollBar()->setPageStep(view.height());
    verticalScrollBar()->setMaximum(std::max(0, _top_of(count()) - view.height()));
}

void CardView::_position_cards()
{
    const int x = GAP - horizontalScrollBar()->value();
    int y = GAP - verticalScrollBar()->value();
    for (const Place& place : _places) {
        if (place.card != nullptr) {
            place.card->setGeometry(x, y, _width_of(place), _pitch(place) - GAP);
        }
        y += _pitch(place);
    }
}

void CardView::_order_tab_stops()
{
    // Qt would visit the cards in the order in which they were built, and after everything else in the window.
    QWidget* previous = this;
    for (const Place& place : _places) {
        if (place.card != nullptr) {
            for (QWidget* stop : tab_stops_of(*place.card)) {
                setTabOrder(previous, stop);
                previous = stop;
            }
        }
    }
}

void CardView::_drop(Place& place)
{
    if (QWidget* card = std::exchange(place.card, nullptr)) {
        if (holds_focus(*card)) {
            setFocus();
        }
        // It may be inside the handler of its own delete button.
        card->hide();
        card->deleteLater();
    }
}

CardView::Anchor CardView::_first_in_view() const
{
    Anchor anchor{.index = 0, .y = GAP - verticalScrollBar()->value()};
    for (const Place& place : _places) {
        if (anchor.y + _pitch(place) > 0) {
            break;
        }
        anchor = {.index = anchor.index + 1, .y = anchor.y + _pitch(place)};
    }
    return anchor;
}

int CardView::_width_of(const Place& place) const
{
    return std::max(viewport()->width() - 2 * GAP, place.least_width);
}

int CardView::_pitch(const Place& place) const
{
    return place.height.value_or(_typical_height) + GAP;
}

int CardView::_top_of(qsizetype index) const
{
    int top = GAP;
    for (const Place& place : std::span(_places).first(static_cast<std::size_t>(index))) {
        top += _pitch(place);
    }
    return top;
}

} // namespace vantrel
