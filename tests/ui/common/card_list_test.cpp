/*
 * Drives a CardList of strings in a shown tab and checks where its cards lie, as real widgets in
 * the viewport. The fixture's factory builds a card from a label, an edit field and a Remove
 * button, whose signals go back to the list as changed or removed values. The tests set values,
 * then scroll, resize, type or press keys, and read the geometry or the values back. Cards come
 * and go with scrolling, so the tests fetch them again through built_cards() or reveal() after a
 * larger move.
 */
#include "support/widgets.h"
#include "ui/common/card_list.h"
#include "ui/common/controls.h"
#include "ui/common/layout.h"

#include <QApplication>
#include <QScrollBar>
#include <QTest>

namespace vantrel::test {
namespace {

class CardListTest : public testing::Test {
protected:
    /// Cards whose heights differ, and change with the width.
    static QStringList texts(int count)
    {
        QStringList result;
        for (int index = 0; index < count; ++index) {
            // The leading index lets number_of() tell the cards apart. The length repeats every
            // seven cards: index 3 gets 120 extra words, index 7 gets none.
            result << QString::number(index) + QString(" word").repeated(index % 7 * 40);
        }
        return result;
    }

    QWidget* make_card(const QString& text)
    {
        QLabel* label = plain_label(text);
        label->setWordWrap(true);
        auto* edit = new QLineEdit(text);
        QPushButton* remove = push_button("remove", "Remove");
        QWidget* card = frame(column({label, edit, remove}));
        // The handlers read the list member when a signal fires, not when the card is built. With
        // the card as context, the connection ends when the card is destroyed.
        QObject::connect(edit, &QLineEdit::textChanged, card, [=, this] { list->update_value(card, edit->text()); });
        QObject::connect(remove, &QPushButton::clicked, card, [=, this] { list->remove(card); });
        return card;
    }

    /// From top to bottom.
    QWidgetList built_cards() const
    {
        QWidgetList cards = list->viewport()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
        // Hidden children of the viewport don't count as built, and the order of the children says
        // nothing about their position, hence the sort by y.
        cards.removeIf([](const QWidget* card) { return card->isHidden(); });
        std::ranges::sort(cards, {}, &QWidget::y);
        return cards;
    }

    static int number_of(const QWidget* card) { return card->findChild<QLabel*>()->text().section(u' ', 0, 0).toInt(); }

    void expect_view_filled_in_order() const
    {
        const QWidgetList cards = built_cards();
        // The upper bound shows that 1000 values don't become 1000 widgets. ASSERT also keeps
        // first() and last() below from running on an empty list.
        ASSERT_THAT(cards.size(), testing::AllOf(testing::Gt(1), testing::Lt(25)));
        EXPECT_LE(cards.first()->y(), 10);
        EXPECT_GE(cards.last()->y() + cards.last()->height() + 10, list->viewport()->height());
        for (qsizetype index = 1; index < cards.size(); ++index) {
            const QWidget* above = cards[index - 1];
            EXPECT_EQ(number_of(cards[index]), number_of(above) + 1);
            EXPECT_EQ(cards[index]->y(), above->y() + above->height() + 10);
            // Each card has 10 pixels of space on its left and right, so its height must be the
            // one for the viewport's width less 20.
            EXPECT_EQ(above->height(), above->heightForWidth(list->viewport()->width() - 20));
        }
    }

    // Must stay above host and bar, whose initialisers use it.
    CardList<QString>* list = new CardList<QString>([this](const QString& text) { return make_card(text); });
    TabHost host{list};
    QScrollBar* bar = list->verticalScrollBar();
};

TEST_F(CardListTest, BuildsOnlyTheCardsNearTheViewWhereverThatIs)
{
    list->set_values(texts(1000));
    expect_view_filled_in_order();

    bar->setValue(bar->maximum() / 2);
    expect_view_filled_in_order();
    host.resize(600, 700);
    // The new width reaches the list through events, so the geometry can't be checked straight
    // after resize().
    ASSERT_TRUE(wait_until([&] { return list->width() < 600; }));
    expect_view_filled_in_order();

    bar->setValue(bar->maximum());
    expect_view_filled_in_order();
    const QWidget* last = built_cards().last();
    EXPECT_EQ(number_of(last), 999);
    EXPECT_EQ(last->y() + last->height() + 10, list->viewport()->height());

    list->set_values(texts(2));
    EXPECT_EQ(built_cards().size(), 2);
    EXPECT_EQ(built_cards().first()->y(), 10);
}

TEST_F(CardListTest, ScrollingUpIntoUnmeasuredCardsDoesNotJump)
{
    list->set_values(texts(1000));
    list->reveal(500);
    for (int step = 0; step < 30; ++step) {
        const QWidget* card = built_cards().first();
        const int y = card->y();
        bar->setValue(bar->value() - 100);
        // Cards built above the view get their real heights only now. That must not show: 100
        // pixels up moves a card that is already in view down by exactly 100. The bar's value is
        // read afresh in each step, because it may be corrected along the way.
        EXPECT_EQ(card->y(), y + 100);
    }
}

TEST_F(CardListTest, KeepsEditsOfDroppedCardsAndRemovesTheCardThatAsks)
{
    // Equal values make sure that a card is found by its place and not by its text.
    list->set_values(QStringList(100, "same"));
    type_text(*list->reveal(1).findChild<QLineEdit*>(), "edited");
    click(list->reveal(90), "remove");
    EXPECT_EQ(list->reveal(1).findChild<QLineEdit*>()->text(), "edited");

    click(list->reveal(2), "remove");
    // Two of the 100 values are gone, numbers 90 and 2, which leaves "same", "edited" and 96 more.
    EXPECT_EQ(list->values(), (QStringList{"same", "edited"} + QStringList(96, "same")));
}

TEST_F(CardListTest, ACardThatCannotWrapIsScrolledSidewaysAndWidensNoOther)
{
    // Without a space there is nowhere to break the 400 letters, so the second card needs more
    // than the viewport's width.
    list->set_values({"short", QString(400, u'w')});
    QScrollBar* sideways = list->horizontalScrollBar();
    sideways->setValue(sideways->maximum());

    const QWidgetList cards = built_cards();
    EXPECT_EQ(cards[0]->width(), list->viewport()->width() - 20);
    EXPECT_GT(cards[1]->width(), list->viewport()->width());
    EXPECT_EQ(cards[1]->x() + cards[1]->width() + 10, list->viewport()->width());
}

TEST_F(CardListTest, TabWalksThroughEveryCardInBothDirections)
{
    list->set_values(texts(30));
    list->setFocus();
    const auto tab = [&](Qt::Key key, int expected_card) {
        QTest::keyClick(QApplication::focusWidget(), key);
        const QWidget* focused = QApplication::focusWidget();
        EXPECT_EQ(number_of(focused->parentWidget()), expected_card);
        // A card can hold the focus while it is out of view, so the list must also have scrolled
        // to it.
        EXPECT_FALSE(focused->visibleRegion().isEmpty());
    };
    // Each card has two stops, its field and its button. Stops 0 and 1 belong to card 0, stop 59
    // to card 29.
    for (int stop = 0; stop < 60; ++stop) {
        tab(Qt::Key_Tab, stop / 2);
    }
    // The focus already rests on stop 59, so the first step back lands on 58.
    for (int stop = 58; stop >= 0; --stop) {
        tab(Qt::Key_Backtab, stop / 2);
    }
}

TEST_F(CardListTest, ACardThatIsBeingTypedIntoKeepsTheFocusOutOfView)
{
    list->set_values(texts(100));
    auto* edit = list->reveal(0).findChild<QLineEdit*>();
    edit->setFocus();
    bar->setValue(bar->maximum());
    // The card must survive being scrolled away, or the focus and the next keystrokes would be
    // lost.
    EXPECT_EQ(QApplication::focusWidget(), edit);
}

} // namespace
} // namespace vantrel::test
