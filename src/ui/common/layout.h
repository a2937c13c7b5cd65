#pragma once

#include <QBoxLayout>
#include <QFormLayout>
#include <QFrame>
#include <QMargins>
#include <QScrollArea>

#include <initializer_list>
#include <optional>
#include <variant>

// Layouts that read like the screen:
//
//     setLayout(column({
//         row({_title, STRETCH, _add_button}, {.spacing = 8}),
//         {_list, 1},
//     }, {.margins = 12}));
namespace vantrel {

struct Stretch {
    int factor = 1;
};
inline constexpr Stretch STRETCH;

struct Space {
    int pixels;
};

/// One entry of a row or a column.
struct LayoutItem {
    LayoutItem(QWidget* widget, int factor = 0, Qt::Alignment align = {})
        : content(widget), stretch(factor), alignment(align)
    {
    }
    LayoutItem(QLayout* layout, int factor = 0) : content(layout), stretch(factor) {}
    LayoutItem(Stretch gap) : content(gap) {}
    LayoutItem(Space gap) : content(gap) {}

    std::variant<QWidget*, QLayout*, Stretch, Space> content;
    int stretch = 0;
    Qt::Alignment alignment;
};

struct Margins : QMargins {
    constexpr Margins(int all) : QMargins(all, all, all, all) {}
    constexpr Margins(int left, int top, int right, int bottom) : QMargins(left, top, right, bottom) {}
};

/// What is left out keeps Qt's default.
struct LayoutOptions {
    std::optional<Margins> margins;
    std::optional<int> spacing;
    Qt::Alignment alignment;
};

QHBoxLayout* row(std::initializer_list<LayoutItem> items, const LayoutOptions& options = {});
QVBoxLayout* column(std::initializer_list<LayoutItem> items, const LayoutOptions& options = {});
/// Fills a row or column that is already in its place. A styled tree that moves is styled again, every widget in it,
/// so a large screen is placed first and filled afterwards.
void append(QBoxLayout* box, std::initializer_list<LayoutItem> items);

struct FormRow {
    QWidget* label;
    QWidget* field;
};

QFormLayout* form(std::initializer_list<FormRow> rows, const LayoutOptions& options = {});

/// A new widget around the layout, for something that is shown, hidden or styled as one. The declarations apply to
/// this widget alone, not to those inside it.
QFrame* frame(QLayout* layout, const QString& declarations = {});

/// A frameless, transparent scroll area that gives the content its own width.
QScrollArea* scroll_area(QWidget* content);

/// A horizontal line, one pixel high.
QFrame* separator();

/// Makes Tab visit the widgets in this order.
void set_tab_order(std::initializer_list<QWidget*> widgets);

} // namespace vantrel
