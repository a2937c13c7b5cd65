#include "ui/reboot/reboot_error_dialog.h"

#include "ui/common/controls.h"
#include "ui/common/layout.h"
#include "ui/common/theme.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QScreen>
#include <QTimer>

namespace vantrel {
namespace {

constexpr QSize MINIMUM_SIZE{600, 400};
constexpr int MARGIN = 20;
constexpr std::chrono::milliseconds COPIED_STATE_DURATION{2000};
constexpr char COPY_BUTTON_SHAPE[] =
    "QPushButton { color: $FOREGROUND; padding: 5px 12px; border-radius: 4px; font-size: 12px; min-width: 80px; }";

QLabel* wrapped_label(const QString& text, const QString& style)
{
    QLabel* label = plain_label(text, style);
    label->setWordWrap(true);
    return label;
}

void restore_button(QPushButton* button)
{
    button->setText("📋 复制");
    button->setStyleSheet(theme::sheet(COPY_BUTTON_SHAPE + QString(R"(
        QPushButton { background-color: $TILE; border: 1px solid $ACCENT; }
        QPushButton:hover { background-color: $ACCENT; color: $WINDOW; })")));
}

void copy_to_clipboard(const QString& text, QPushButton* button)
{
    QGuiApplication::clipboard()->setText(text);
    button->setText("✓ 已复制");
    button->setStyleSheet(theme::sheet(
        COPY_BUTTON_SHAPE + QString("QPushButton { background-color: $SUCCESS; border: 1px solid $SUCCESS; }")));
    QTimer::singleShot(COPIED_STATE_DURATION, button, [button] { restore_button(button); });
}

QLayout* command_row(const QString& command, int index)
{
    QPushButton* copy = push_button(QString("copy_btn_%1").arg(index), QString());
    // Enter is for OK, and a screen reader must be able to tell the buttons apart.
    copy->setAutoDefault(false);
    copy->setAccessibleDescription(command);
    restore_button(copy);
    QObject::connect(copy, &QPushButton::clicked, copy, [=] { copy_to_clipboard(command, copy); });

    const QString code =
        theme::text({.color = theme::ACCENT, .size = 12}) + "font-family: 'Consolas', 'Courier New', monospace;";
    return row({{wrapped_label(command, code), 1}, copy});
}

QFrame* commands_frame(const QStringList& commands)
{
    QVBoxLayout* rows = column({}, {.spacing = 10});
    for (const QString& command : commands) {
        rows->addLayout(command_row(command, rows->count()));
    }
    QFrame* box = frame(rows);
    // A label is a frame too, so each command gets a box of its own.
    box->setStyleSheet(theme::sheet(
        "QFrame { background-color: $CODE_BLOCK; border: 1px solid $DIVIDER; border-radius: 8px; padding: 10px; }"));
    return box;
}

} // namespace

RebootErrorDialog::RebootErrorDialog(const Translator& translator, const QString& ip, const QString& error_msg,
                                     const QStringList& commands, QWidget* parent)
    : QDialog(parent)
{
    setObjectName("reboot_error_dialog");
    setWindowTitle(translator.text("error"));
    setModal(true);
    setMinimumSize(MINIMUM_SIZE);
    setStyleSheet(theme::dialog_sheet());

    QFrame* box = commands_frame(commands);
    QScrollArea* list = scroll_area(box);
    list->setFocusPolicy(Qt::NoFocus);
    QPushButton* ok = push_button("ok_btn", QString("确定"), theme::button({.padding = "8px 24px", .font_size = 13}));
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);

    QLabel* title =
        wrapped_label("设备 " + ip + " 重启失败，请检查网络连接和账号信息", theme::heading(theme::FOREGROUND));
    setLayout(column(
        {
            row({plain_label(QString("⚠️"), theme::text({.size = 32})), {title, 1}}),
            wrapped_label(error_msg, theme::text({.color = theme::TEXT_SOFT, .size = 13})),
            wrapped_label("解决方案：在 Windows 服务器上以管理员身份运行 PowerShell，执行以下命令：",
                          theme::heading(theme::FOREGROUND, 13) + "margin-top: 10px;"),
            {list, 1},
            row({STRETCH, ok}),
        },
        {.margins = MARGIN, .spacing = 15}));

    // Left to itself, Qt stops at two thirds of the screen. The list scrolls only where the whole screen is too small.
    ensurePolished();
    const int width = MINIMUM_SIZE.width();
    const int full_height = heightForWidth(width) - list->sizeHint().height() + box->heightForWidth(width - 2 * MARGIN);
    resize(width, std::min(full_height, screen()->availableGeometry().height() * 9 / 10));
}

} // namespace vantrel
