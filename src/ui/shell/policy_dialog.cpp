#include "ui/shell/policy_dialog.h"

#include "core/console.h"
#include "ui/common/controls.h"
#include "ui/common/layout.h"
#include "ui/common/resources.h"

#include <QCoreApplication>
#include <QDialog>
#include <QDir>
#include <QStringDecoder>
#include <QTextBrowser>

namespace vantrel {
namespace {

struct Document {
    const char* title_key;
    const char* file_prefix;
};

// In the order of Policy.
constexpr std::array DOCUMENTS{
    Document{"about", "ABOUT"},
    Document{"user_agreement", "USER_AGREEMENT"},
    Document{"privacy_policy", "PRIVACY_POLICY"},
};

std::optional<QString> read_utf8(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        return std::nullopt;
    }
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString text = decoder(file.readAll());
    return decoder.hasError() ? std::nullopt : std::optional(text);
}

QWidget* markdown_view(const QString& markdown, const Translated& title)
{
    QTextBrowser* browser = named(new QTextBrowser, "policy_text", title);
    // It would try to load the link's target itself, and show an empty page.
    browser->setOpenLinks(false);
    browser->setMarkdown(markdown);
    return browser;
}

} // namespace

QString get_policy_dir()
{
    const QString started_as = QCoreApplication::arguments().value(0);
    for (const QString& candidate : {resource_path("policy"), QFileInfo(started_as).absoluteDir().filePath("policy")}) {
        if (QFileInfo(candidate).isDir()) {
            return QDir::cleanPath(candidate);
        }
    }
    return resource_path("ui/../policy");
}

void show_policy_dialog(QWidget* parent, const Translator& translator, Policy policy, const QString& folder)
{
    const Document& document = DOCUMENTS.at(static_cast<std::size_t>(policy));
    const Translated title{translator, document.title_key};
    const QString suffix = translator.current_language() == Language::chinese ? "_CN.md" : "_EN.md";
    const QString path = QDir::toNativeSeparators(folder + u'/' + document.file_prefix + suffix);

    QWidget* content = nullptr;
    if (!QFileInfo::exists(path)) {
        content = plain_label("File not found: " + path);
    } else if (const std::optional<QString> markdown = read_utf8(path)) {
        content = markdown_view(*markdown, title);
    } else {
        console::line("[政策文本]", "无法读取: " + path);
        return;
    }

    QDialog dialog(parent);
    dialog.setWindowTitle(title.current());
    dialog.setMinimumSize(600, 500);
    dialog.setStyleSheet(theme::sheet("QDialog { background-color: $WINDOW; }"));
    QPushButton* ok = push_button("ok_btn", {translator, "btn_ok"}, theme::button({.hover = theme::ACCENT}));
    QObject::connect(ok, &QPushButton::clicked, &dialog, &QDialog::accept);
    dialog.setLayout(column({content, ok}));
    dialog.exec();
}

} // namespace vantrel
