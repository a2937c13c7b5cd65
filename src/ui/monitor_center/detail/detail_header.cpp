/*
 * Shows which monitor is selected, offers the actions on it and displays its state in a coloured
 * badge. The widget moves between two layouts: show_empty leaves just a prompt, show_monitor fills
 * and reveals the rows. After show_monitor the badge says that data is loading, until show_status
 * or show_load_failure replaces that text. Clicks leave as signals without arguments, since the
 * header keeps no monitor of its own.
 */
#include "ui/monitor_center/detail/detail_header.h"

#include "ui/common/layout.h"
#include "ui/monitor_center/detail/blocks.h"

namespace vantrel {
namespace {

constexpr int BADGE_HEIGHT = 28;

QPushButton* action_button(QPushButton* button)
{
    button->setFixedSize(70, 30);
    return button;
}

QString quiet_action_sheet()
{
    return theme::sheet(R"(
        QPushButton {
            background-color: $QUIET_ACTION; color: $TEXT_SECONDARY; border: 1px solid $QUIET_ACTION_HOVER; padding: 0;
            border-radius: 6px; font-size: 12px; font-weight: normal;
        }
        QPushButton:hover { background-color: $QUIET_ACTION_HOVER; color: $FOREGROUND; }
    )");
}

QString delete_sheet()
{
    return theme::button({.background = theme::DESTRUCTIVE,
                          .hover = theme::DESTRUCTIVE_HOVER,
                          .color = theme::FOREGROUND,
                          .padding = "0",
                          .font_size = 12,
                          .bold = false});
}

/// The view can't scroll sideways, so a long text is cut off instead of pushing the buttons out of it.
QLabel* outside_text_label(const QString& object_name, const theme::TextStyle& style)
{
    QLabel* label = value_label(object_name, style);
    // Ignored makes the layout disregard the width in the label's size hint, so the length of the
    // text has no say in how wide the label gets.
    label->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    return label;
}

// The label may show just a part of the text, so the tool tip carries the whole of it. Setting
// both in one place keeps them equal.
void set_outside_text(QLabel* label, const QString& text)
{
    label->setText(text);
    set_tool_tip(label, text);
}

} // namespace

DetailHeader::DetailHeader(const Translator& translator)
    : _translator(translator),
      _name_label(outside_text_label("name_label", {.color = theme::FOREGROUND, .size = 20, .bold = true})),
      _url_label(outside_text_label("url_label", {.color = theme::ACCENT, .size = 13})),
      _back_btn(push_button("back_btn", {translator, "返回仪表台"},
                            theme::button({.padding = "6px 16px", .radius = 4, .font_size = 12}))),
      _pause_btn(action_button(push_button("pause_btn", QString(), quiet_action_sheet()))),
      _status_badge(value_label("status_badge", {})),
      _interval_label(value_label("interval_label", {.color = theme::TEXT_FAINT, .size = 12}))
{
    QPushButton* edit_btn = action_button(push_button("edit_btn", {translator, "编辑", "✏ "}, quiet_action_sheet()));
    QPushButton* clone_btn = action_button(push_button("clone_btn", {translator, "克隆", "📋 "}, quiet_action_sheet()));
    QPushButton* delete_btn = action_button(push_button("delete_btn", {translator, "删除", "🗑 "}, delete_sheet()));
    // The height must stay BADGE_HEIGHT, because _set_badge derives the corner radius from the
    // same constant.
    _status_badge->setFixedHeight(BADGE_HEIGHT);

    // One frame around these rows lets show_empty and show_monitor switch them with a single call.
    // It is built here and not in the initializer list because it needs the three local buttons.
    _monitor_rows = frame(column(
        {
            _url_label,
            row({_pause_btn, edit_btn, clone_btn, delete_btn, STRETCH}, {.spacing = 8}),
            Space{5},
            row({_status_badge, STRETCH, _interval_label}),
        },
        {.margins = 0, .spacing = 10}));
    setObjectName("header_frame");
    setLayout(column({row({{_name_label, 1}, _back_btn}), _monitor_rows}, {.margins = 0, .spacing = 10}));

    connect(_back_btn, &QPushButton::clicked, this, &DetailHeader::back_clicked);
    connect(_pause_btn, &QPushButton::clicked, this, &DetailHeader::pause_clicked);
    connect(edit_btn, &QPushButton::clicked, this, &DetailHeader::edit_clicked);
    connect(clone_btn, &QPushButton::clicked, this, &DetailHeader::clone_clicked);
    connect(delete_btn, &QPushButton::clicked, this, &DetailHeader::delete_clicked);
}

// The name label doubles as the prompt. The hidden rows keep the last monitor's texts until
// show_monitor overwrites them.
void DetailHeader::show_empty()
{
    set_outside_text(_name_label, _translator.text("选择监控项查看详情"));
    _back_btn->hide();
    _monitor_rows->hide();
}

// The texts are set before the rows are revealed, so the previous monitor's values don't come into
// view. An empty name gets a placeholder, and an empty URL gives way to the host.
void DetailHeader::show_monitor(const MonitorItem& monitor)
{
    set_outside_text(_name_label, monitor.name.isEmpty() ? _translator.text("未命名") : monitor.name);
    set_outside_text(_url_label, monitor.url.isEmpty() ? monitor.host : monitor.url);
    // The button names what a click asks for, not the present state: an enabled monitor offers to
    // pause, a disabled one to resume.
    _pause_btn->setText(monitor.enabled ? "⏸ " + _translator.text("暂停") : "▶ " + _translator.text("恢复"));
    _interval_label->setText(
        QStringList{_translator.text("检测频率"), QString::number(monitor.interval), _translator.text("秒")}.join(
            u' '));
    _set_badge(_translator.text("加载中..."), theme::CAUTION, theme::WINDOW);
    _back_btn->show();
    _monitor_rows->show();
}

void DetailHeader::show_status(MonitorStatus status)
{
    // The badge has three colours: whatever is neither healthy nor paused asks for a look, and is red.
    const QColor background = status == MonitorStatus::normal || status == MonitorStatus::paused
                                  ? theme::color_of(status)
                                  : theme::color_of(MonitorStatus::failure);
    _set_badge(_translator.text(status_key(status)), background,
               status == MonitorStatus::normal ? theme::WINDOW : theme::FOREGROUND);
}

// Changes the text alone, so after show_monitor the badge keeps the colours of the loading state.
void DetailHeader::show_load_failure()
{
    _status_badge->setText(_translator.text("加载失败"));
}

// Rebuilds the badge's whole sheet, as text and background colours change together. The arg calls
// bind tighter than the +, so they fill the placeholders of the literal and leave the heading
// style alone. With a height of 28 the radius is 14, which gives fully round ends.
void DetailHeader::_set_badge(const QString& text, const QColor& background, const QColor& color)
{
    _status_badge->setText(text);
    // Qt draws square corners when the radius exceeds half the height.
    _status_badge->setStyleSheet(theme::heading(color) +
                                 QStringLiteral("background-color: %1; padding: 0 16px; border-radius: %2px;")
                                     .arg(background.name())
                                     .arg(BADGE_HEIGHT / 2));
}

} // namespace vantrel
