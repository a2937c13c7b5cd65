#include "ui/monitor_center/components/monitor_log_model.h"

#include "ui/common/controls.h"
#include "ui/common/theme.h"
#include "ui/monitor_center/components/pixel_font.h"

namespace vantrel {
namespace {

constexpr std::array HEADER_KEYS{"table_name", "table_status", "table_datetime", "table_message"};

QVariant status_look(MonitorStatus status, int role)
{
    switch (role) {
    case Qt::ForegroundRole: return theme::color_of(status);
    case Qt::FontRole: return pixel_font(12, QFont::Bold);
    case Qt::TextAlignmentRole: return Qt::AlignCenter;
    default: return {};
    }
}

} // namespace

MonitorLogModel::MonitorLogModel(const Translator& translator, QObject* parent)
    : QAbstractTableModel(parent), _translator(translator)
{
    follow_language(translator, this, [this] { emit headerDataChanged(Qt::Horizontal, 0, column_count - 1); });
}

void MonitorLogModel::add_monitor_item(const QString& name, MonitorStatus status, const QString& datetime_str,
                                       const QString& message)
{
    if (rowCount() == MAX_ROWS) {
        beginRemoveRows({}, MAX_ROWS - 1, MAX_ROWS - 1);
        _rows.pop_back();
        endRemoveRows();
    }
    beginInsertRows({}, 0, 0);
    _rows.push_front({{name, _translator.text(status_key(status)), datetime_str, message}, status});
    endInsertRows();
}

int MonitorLogModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(_rows.size());
}

int MonitorLogModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : column_count;
}

QVariant MonitorLogModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid()) {
        return {};
    }
    const Row& row = _rows[static_cast<std::size_t>(index.row())];
    const QString& text = row.texts[static_cast<std::size_t>(index.column())];
    if (role == Qt::DisplayRole) {
        return text;
    }
    if (role == Qt::ToolTipRole && index.column() == message_column) {
        return tool_tip_markup(text);
    }
    return index.column() == status_column ? status_look(row.status, role) : QVariant();
}

QVariant MonitorLogModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section < 0 || section >= column_count) {
        return {};
    }
    return _translator.text(HEADER_KEYS[static_cast<std::size_t>(section)]);
}

} // namespace vantrel
