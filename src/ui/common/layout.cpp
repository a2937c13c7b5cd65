#include "ui/common/layout.h"

#include "ui/common/theme.h"

#include <QEvent>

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
    append(box, items);
    return box;
}

/// Takes its content when it is first polished. By then both have their place and style, so the content is measured
/// once: taken at once, it would be measured before it is styled, and again after.
class ScrollArea : public QScrollArea {
public:
    explicit ScrollArea(QWidget* content) : _content(content)
    {
        setFrameShape(QFrame::NoFrame);
        setWidgetResizable(true);
        viewport()->setAutoFillBackground(false);
        content->setParent(viewport());
        // The area gives the content its size; the content's own preferred size would be wasted work.
        content->setAttribute(Qt::WA_Resized);
    }

protected:
    bool event(QEvent* event) override
    {
        if (event->type() == QEvent::Polish && _content != nullptr) {
            setWidget(_content);
            _content->setAutoFillBackground(false);
            _content = nullptr;
        }
        return QScrollArea::event(event);
    }

private:
    QWidget* _content;
};

} // namespace

void append(QBoxLayout* box, std::initializer_list<LayoutItem> items)
{
    for (const LayoutItem& item : items) {
        add(*box, item);
    }
}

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
    // Before the content, which a new sheet would style again.
    if (!declarations.isEmpty()) {
        // A sheet reaches every descendant; only a frame's own sheet is meant to match it.
        static int frames = 0;
        widget->setProperty("frame", ++frames);
        widget->setStyleSheet(QStringLiteral(".QFrame[frame=\"%1\"] { %2 }").arg(frames).arg(declarations));
    }
    widget->setLayout(layout);
    return widget;
}

QScrollArea* scroll_area(QWidget* content)
{
    return new ScrollArea(content);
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
