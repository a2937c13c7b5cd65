#include "ui/common/layout.h"

#include "ui/common/theme.h"

namespace vantrel {
namespace {

void apply(QLayout& layout, const LayoutOptions& options)
{
    if (options.margins) {
        layout.setContentsMargins(*options.margins);
    }
    if (options.spacing) {
        layout.setSpacing(*options.spacing);
    }
    layout.setAlignment(options.alignment);
}

void add(QBoxLayout& box, const LayoutItem& item)
{
    if (const auto* widget = std::get_if<QWidget*>(&item.content)) {
        box.addWidget(*widget, item.stretch, item.alignment);
    } else if (const auto* layout = std::get_if<QLayout*>(&item.content)) {
        box.addLayout(*layout, item.stretch);
    } else if (const auto* stretch = std::get_if<Stretch>(&item.content)) {
        box.addStretch(stretch->factor);
    } else {
        box.addSpacing(std::get<Space>(item.content).pixels);
    }
}

template <typename Box>
Box* make_box(std::initializer_list<LayoutItem> items, const LayoutOptions& options)
{
    auto* box = new Box;
    apply(*box, options);
    for (const LayoutItem& item : items) {
        add(*box, item);
    }
    return box;
}

} // namespace

QHBoxLayout* row(std::initializer_list<LayoutItem> items, const LayoutOptions& options)
{
    return make_box<QHBoxLayout>(items, options);
}

QVBoxLayout* column(std::initializer_list<LayoutItem> items, const LayoutOptions& options)
{
    return make_box<QVBoxLayout>(items, options);
}

QFormLayout* form(std::initializer_list<FormRow> rows, const LayoutOptions& options)
{
    auto* layout = new QFormLayout;
    apply(*layout, options);
    for (const auto& [label, field] : rows) {
        layout->addRow(label, field);
    }
    return layout;
}

QFrame* frame(QLayout* layout, const QString& declarations)
{
    auto* widget = new QFrame;
    widget->setLayout(layout);
    if (!declarations.isEmpty()) {
        // A sheet reaches every descendant; only a frame's own sheet is meant to match it.
        static int frames = 0;
        widget->setProperty("frame", ++frames);
        widget->setStyleSheet(QStringLiteral(".QFrame[frame=\"%1\"] { %2 }").arg(frames).arg(declarations));
    }
    return widget;
}

QScrollArea* scroll_area(QWidget* content)
{
    auto* area = new QScrollArea;
    area->setFrameShape(QFrame::NoFrame);
    area->setWidgetResizable(true);
    // The area sizes the content when it is laid out. Measured here, before the content has its place and style, it
    // would be measured twice.
    content->setAttribute(Qt::WA_Resized);
    area->setWidget(content);
    area->viewport()->setAutoFillBackground(false);
    content->setAutoFillBackground(false);
    return area;
}

QFrame* separator()
{
    auto* line = new QFrame;
    line->setFixedHeight(1);
    line->setStyleSheet(theme::sheet("background-color: $DIVIDER; border: none;"));
    return line;
}

void set_tab_order(std::initializer_list<QWidget*> widgets)
{
    QWidget* previous = nullptr;
    for (QWidget* widget : widgets) {
        if (previous != nullptr) {
            QWidget::setTabOrder(previous, widget);
        }
        previous = widget;
    }
}

} // namespace vantrel
