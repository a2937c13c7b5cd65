#pragma once

#include "core/translator.h"
#include "monitor/monitor_filter.h"

#include <QComboBox>
#include <QStyledItemDelegate>

namespace vantrel {

/// Draws a drop-down row "label|count" as the label on a chip in the item's colour, with the count at the right.
class ChipDelegate : public QStyledItemDelegate {
public:
    static constexpr int COLOR_ROLE = Qt::UserRole + 1;

    ChipDelegate(int corner_radius, QObject* parent) : QStyledItemDelegate(parent), _corner_radius(corner_radius) {}

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;

private:
    const int _corner_radius;
};

/// A filter box. Its items are made once and only re-texted, so the choice and an open list survive every recount.
class FilterCombo : public QComboBox {
protected:
    explicit FilterCombo(int corner_radius, QWidget* parent = nullptr);

    void add_chip(const QColor& color, const QVariant& value = {});
    void set_counted_text(const QVariant& value, const QString& label, int count);
};

class StatusCombo : public FilterCombo {
public:
    explicit StatusCombo(const Translator& translator, QWidget* parent = nullptr);

    std::optional<MonitorStatus> status() const;
    void set_counts(const FilterCounts& counts);

private:
    const Translator& _translator;
};

class TagCombo : public FilterCombo {
public:
    explicit TagCombo(const Translator& translator, QWidget* parent = nullptr);

    /// Empty for all tags.
    QString tag() const { return currentData().toString(); }
    void set_counts(const FilterCounts& counts);
};

} // namespace vantrel
