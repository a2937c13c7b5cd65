#include "ui/common/theme.h"

#include "core/text.h"
#include "ui/common/resources.h"

#include <QApplication>
#include <QHash>
#include <QPalette>
#include <QRegularExpression>

namespace vantrel::theme {
namespace {

QString color_named(const QString& name)
{
    static const QHash<QString, QString> palette{
#define VANTREL_COLOR(constant, hex) {#constant, (constant).name()},
#include "ui/common/colors.inc"
#undef VANTREL_COLOR
    };
    Q_ASSERT_X(palette.contains(name), "theme::sheet", qPrintable(name));
    return palette.value(name);
}

QPalette dark_palette()
{
    QPalette palette(INPUT, WINDOW);
    for (const auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) {
        palette.setColor(role, FOREGROUND);
        palette.setColor(QPalette::Disabled, role, TEXT_DISABLED);
    }
    palette.setColor(QPalette::Base, INPUT);
    palette.setColor(QPalette::AlternateBase, PANEL);
    palette.setColor(QPalette::PlaceholderText, TEXT_DISABLED);
    palette.setColor(QPalette::Highlight, ACCENT_PRESSED);
    palette.setColor(QPalette::HighlightedText, FOREGROUND);
    palette.setColor(QPalette::Link, ACCENT);
    return palette;
}

QString square_image(const QString& file, int size)
{
    return QStringLiteral(R"(image: url("%1"); width: %2px; height: %2px;)")
        .arg(resource_path("static/img/" + file), QString::number(size));
}

} // namespace

QColor color_of(MonitorStatus status)
{
    return QColor::fromString(status_color(status));
}

QString sheet(const QString& source)
{
    static const QRegularExpression reference(R"(\$([A-Z_]+))");
    return replace_matches(source, reference,
                           [](const QRegularExpressionMatch& match) { return color_named(match.captured(1)); });
}

QString text(const TextStyle& style)
{
    QString declarations;
    if (style.color) {
        declarations += "color: " + style.color->name() + ';';
    }
    if (style.size > 0) {
        declarations += QStringLiteral("font-size: %1px;").arg(style.size);
    }
    if (style.bold) {
        declarations += "font-weight: bold;";
    }
    return declarations;
}

QString heading(const QColor& color, int size)
{
    return text({.color = color, .size = size, .bold = true});
}

QString button(const ButtonStyle& style)
{
    return sheet(R"(
        QPushButton, QToolButton {
            background-color: %1; border: none; padding: %2; border-radius: %3px; font-weight: normal; %4
        }
        QPushButton:hover, QToolButton:hover { background-color: %5; }
        QPushButton:disabled, QToolButton:disabled { background-color: $DISABLED; color: $TEXT_DISABLED; }
    )")
        .arg(style.background.name(), QString(style.padding), QString::number(style.radius),
             text({.color = style.color, .size = style.font_size, .bold = style.bold}), style.hover.name());
}

QString up_arrow(int size)
{
    return square_image("chevron-up.png", size);
}

QString down_arrow(int size)
{
    return square_image("chevron-down.png", size);
}

QString save_button()
{
    return button({.background = HEALTHY, .hover = HEALTHY_HOVER, .padding = "10px 20px", .font_size = 14});
}

QString cancel_button()
{
    return sheet(R"(
        QPushButton {
            background-color: $CARD; color: $TEXT_SECONDARY; border: 1px solid $CARD_HOVER; padding: 10px 20px;
            border-radius: 6px; font-size: 14px;
        }
        QPushButton:hover { background-color: $CARD_HOVER; color: $FOREGROUND; }
    )");
}

QString option_check_box()
{
    return sheet(R"(
        QCheckBox { color: $TEXT_SECONDARY; font-size: 13px; }
        QCheckBox::indicator { width: 18px; height: 18px; border-radius: 4px; }
        QCheckBox::indicator:unchecked { background-color: $PANEL; border: 2px solid $TEXT_MUTED; }
        QCheckBox::indicator:checked { background-color: $HEALTHY; border: 2px solid $HEALTHY; }
    )");
}

QString dialog_sheet()
{
    return sheet("QDialog { background-color: $WINDOW; color: $FOREGROUND; }");
}

QString window_sheet()
{
    return sheet(R"(
        QMainWindow { background-color: $WINDOW; }
        QWidget { color: $FOREGROUND; }
        QGroupBox {
            border: 1px solid $BORDER; border-radius: 6px; margin-top: 10px; font-weight: bold; background-color: $PANEL;
        }
        QGroupBox::title { subcontrol-origin: margin; left: 10px; padding: 0 5px; color: $FOREGROUND; }
        QLineEdit, QTextEdit {
            background-color: $INPUT; border: 1px solid $BORDER; border-radius: 4px; padding: 6px; color: $FOREGROUND;
        }
        QPushButton {
            background-color: $ACCENT; color: $WINDOW; border: none; padding: 8px 16px; border-radius: 6px;
            font-weight: bold;
        }
        QPushButton:hover { background-color: $ACCENT_HOVER; }
        QPushButton:pressed { background-color: $ACCENT_PRESSED; }
        QPushButton#danger { background-color: $DANGER; color: white; }
        QPushButton#danger:hover { background-color: $DANGER_HOVER; }
        QPushButton:disabled { background-color: $DISABLED; color: $TEXT_DISABLED; }
        QTableWidget { background-color: $INPUT; border: 1px solid $BORDER; }
        QTableWidget::item { color: $FOREGROUND; }
        QHeaderView::section { background-color: $PANEL; padding: 6px; border: 1px solid $BORDER; color: $FOREGROUND; }
        QComboBox {
            background-color: $INPUT; border: 1px solid $BORDER; padding: 6px; color: $FOREGROUND; border-radius: 4px;
        }
        QComboBox::drop-down { border: none; background-color: $INPUT; }
        QComboBox::down-arrow { border: none; color: $FOREGROUND; }
        QComboBox QAbstractItemView {
            background-color: $INPUT; color: $FOREGROUND; border: 1px solid $BORDER; border-radius: 4px;
        }
        QComboBox QAbstractItemView::item { padding: 5px 10px; }
        QComboBox QAbstractItemView::item:hover { background-color: $INPUT_HOVER; }
        QDateEdit {
            background-color: $INPUT; border: 1px solid $BORDER; padding: 4px; color: $FOREGROUND; border-radius: 4px;
        }
        QDateEdit::drop-down { background-color: $INPUT; border: none; }
        QDateEdit::down-arrow { %1 }
        QTabWidget::pane { border: 1px solid $BORDER; background: $PANEL; }
        QTabBar::tab { background: $INPUT; padding: 10px 20px; margin-right: 2px; color: $FOREGROUND; }
        QTabBar::tab:selected { background: $PANEL; border-bottom: 2px solid $ACCENT; }
        QScrollBar:vertical { background-color: $INPUT; width: 8px; border-radius: 4px; }
        QScrollBar::handle:vertical { background-color: $ACCENT; border-radius: 4px; min-height: 24px; }
        QScrollBar::add-line:vertical, QScrollBar::sub-line:vertical { height: 0px; }
        QScrollBar:horizontal { background-color: $INPUT; height: 8px; border-radius: 4px; }
        QScrollBar::handle:horizontal { background-color: $ACCENT; border-radius: 4px; min-width: 24px; }
        QScrollBar::add-line:horizontal, QScrollBar::sub-line:horizontal { width: 0px; }
        QScrollBar::add-page, QScrollBar::sub-page { background: none; }
        QLabel { color: $FOREGROUND; }
        QMenu::item:selected { background-color: $ACCENT_PRESSED; }
        QMenu::item:disabled { color: $TEXT_DISABLED; }
    )")
        .arg(down_arrow(12));
}

void apply_to_application()
{
    // The native Windows style ignores the palette, and would draw light menus under our white text.
    QApplication::setStyle(QStringLiteral("Fusion"));
    QApplication::setPalette(dark_palette());
    // Where Qt draws the tray's balloon itself, it is pale yellow whatever the palette.
    qApp->setStyleSheet(sheet(R"(
        QToolTip { background-color: $CARD; color: $FOREGROUND; border: none; padding: 6px 10px; border-radius: 4px; }
        QBalloonTip QLabel { color: $TEXT_ON_BRIGHT; }
    )"));
}

} // namespace vantrel::theme
