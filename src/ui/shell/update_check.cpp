#include "ui/shell/update_check.h"

#include "core/config.h"
#include "core/guard.h"
#include "ui/common/layout.h"
#include "ui/shell/dialog_style.h"
#include "ui/shell/version_info.h"

#include <QDesktopServices>

namespace vantrel {
namespace {

struct NoticeLook {
    const char* symbol;
    QSize size;
    int spacing;
};

constexpr NoticeLook INFORMATION{.symbol = "ℹ️", .size = {400, 180}, .spacing = 30};
constexpr NoticeLook WARNING{.symbol = "⚠️", .size = {450, 200}, .spacing = 20};

/// A button that closes the dialog.
QPushButton* large_button(QDialog& dialog, const QString& object_name, const QString& text, theme::ButtonStyle style,
                          const QColor& pressed)
{
    style.font_size = 16;
    QPushButton* button = push_button(
        object_name, text, theme::button(style) + "QPushButton:pressed { background-color: " + pressed.name() + "; }");
    button->setFixedHeight(40);
    QObject::connect(button, &QPushButton::clicked, &dialog, &QDialog::accept);
    return button;
}

void show_notice(QWidget* parent, const NoticeLook& look, const QString& title, const QString& message)
{
    QDialog dialog(parent);
    set_up_fixed_dialog(dialog, title, look.size, theme::MESSAGE_WINDOW);

    QLabel* symbol = centered_label(look.symbol, {.size = 48});
    symbol->setFixedWidth(60);
    QLabel* text = plain_label(message, theme::text({.color = theme::TEXT_SOFT, .size = 14}));
    text->setWordWrap(true);
    QPushButton* ok = large_button(dialog, "ok_btn", "OK", {.color = theme::TEXT_ON_BRIGHT}, theme::CONFIRM_PRESSED);
    ok->setFixedWidth(120);

    dialog.setLayout(column({row({symbol, {text, 1}}, {.spacing = 20}), {ok, 0, Qt::AlignHCenter}},
                            {.margins = 30, .spacing = look.spacing}));
    dialog.exec();
}

void show_update_dialog(QWidget* parent, const Translator& translator, const VersionInfo& latest)
{
    QDialog dialog(parent);
    const QString title = translator.text("update_available");
    set_up_fixed_dialog(dialog, title, {400, 280}, theme::WINDOW);

    const auto version_line = [](const QString& label, const QString& version) {
        return centered_label(label + ": " + version, {.color = theme::TEXT_SECONDARY, .size = 14});
    };
    dialog.setLayout(column(
        {
            centered_label("🎉 " + title, {.color = theme::HEALTHY, .size = 18, .bold = true}),
            column({version_line(translator.text("current_version"), APP_VERSION),
                    version_line(translator.text("latest_version"), latest.version)},
                   {.spacing = 15}),
            STRETCH,
            large_button(dialog, "download_btn", translator.text("download_now"),
                         {.background = theme::DOWNLOAD, .hover = theme::DOWNLOAD_HOVER, .color = theme::FOREGROUND},
                         theme::DOWNLOAD_PRESSED),
        },
        {.margins = 30, .spacing = 20}));

    if (dialog.exec() == QDialog::Accepted && !latest.download_url.isEmpty()) {
        QDesktopServices::openUrl(latest.download_url);
    }
}

} // namespace

void check_for_updates(QWidget* parent, const Translator& translator, const QString& version_file_url)
{
    try {
        const VersionInfo latest = fetch_version_info(version_file_url);
        if (compare_versions(latest.version, APP_VERSION) > 0) {
            show_update_dialog(parent, translator, latest);
        } else {
            show_notice(parent, INFORMATION, translator.text("information"), translator.text("update_not_available"));
        }
    } catch (...) {
        show_notice(parent, WARNING, translator.text("warning"),
                    translator.text("update_check_failed") + "\n\n" + current_error_text());
    }
}

} // namespace vantrel
