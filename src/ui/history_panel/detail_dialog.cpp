#include "ui/history_panel/detail_dialog.h"

#include "core/status_text.h"
#include "ui/common/controls.h"
#include "ui/common/layout.h"

#include <QDialog>

namespace vantrel {
namespace {

constexpr qsizetype UP_TO_THE_SECONDS = 19;

QLabel* field_line(const QString& name, const QString& value)
{
    return new RichLabel(RichText(name + u':', {.bold = true}) +
                             RichText(u' ' + (value.isEmpty() ? NOT_PROBED : value)),
                         "padding: 10px;");
}

} // namespace

void show_detail(const CheckHistoryRecord& record, const Translator& translator, QWidget* parent)
{
    QDialog dialog(parent);
    const QString title =
        record.check_type == check_type::BATCH_URL ? "📋 批量网址检测详情 - " : "📋 批量IP检测详情 - ";
    dialog.setWindowTitle(title + record.ip);
    dialog.setStyleSheet(theme::dialog_sheet());

    QFrame* fields = frame(column({
                               field_line(translator.text("ip_url"), record.ip),
                               field_line(translator.text("check_time"), record.check_time.left(UP_TO_THE_SECONDS)),
                               field_line(translator.text("network_status_label"), record.network_status),
                               field_line(translator.text("port_status_label"), record.port_status),
                               field_line(translator.text("url_status_label"), record.url_status),
                           }),
                           theme::sheet("background-color: $BLOCK; border-radius: 8px; padding: 10px;"));
    QPushButton* ok = push_button("ok_btn", {translator, "btn_ok"}, theme::button({.padding = "8px 20px"}));
    QObject::connect(ok, &QPushButton::clicked, &dialog, &QDialog::accept);

    dialog.setLayout(column({fields, ok}));
    dialog.setMinimumSize(600, 400);
    dialog.exec();
}

} // namespace vantrel
