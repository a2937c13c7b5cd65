#include "ui/shell/bottom_bar.h"

#include "ui/common/controls.h"
#include "ui/common/layout.h"
#include "ui/shell/website.h"

#include <QDesktopServices>
#include <QUrl>

namespace vantrel {
namespace {

struct WebsiteLink {
    const char* name;
    const char* chinese;
    const char* english;
    /// Empty for the root; those links are bold.
    std::string_view page;
};

constexpr std::array WEBSITE_LINKS{
    WebsiteLink{"main_link", "🚀 澜丘 {host}", "Quillmoor {host}", ""},
    WebsiteLink{"products_link", "🖥️ 更多免费软件", "🖥️ More Free Software", "products"},
    WebsiteLink{"dev_tools_link", "⚡ 在线开发工具", "⚡ Online Dev Tools", "tools"},
    WebsiteLink{"blog_link", "📝 技术博客", "📝 Tech Blog", "blog"},
    WebsiteLink{"official_link", "立即访问官网", "Visit Official Site", ""},
};

QString item_style(bool bold = false)
{
    return theme::text({.color = theme::ACCENT, .size = 12, .bold = bold});
}

QLabel* website_label(const WebsiteLink& link, const Translator& translator, QWidget* parent)
{
    auto* label = new RichLabel({}, item_style(link.page.empty()), parent);
    label->setObjectName(link.name);
    label->setOpenExternalLinks(true);
    follow_language(translator, label, [label, link, &translator] {
        const Language language = translator.current_language();
        const QString text = fill_placeholders(language == Language::chinese ? link.chinese : link.english,
                                               {{"host", website_host(language)}});
        label->set_text(RichText::link(text, website_url(language, QString::fromUtf8(link.page)), theme::ACCENT));
    });
    return label;
}

/// A label that acts at the press of any mouse button.
class ActionLabel : public Label {
public:
    ActionLabel(const QString& object_name, const Translated& text, std::function<void()> action, QWidget* parent)
        : Label(parent), _action(std::move(action))
    {
        setObjectName(object_name);
        setTextFormat(Qt::PlainText);
        setStyleSheet(item_style());
        setCursor(Qt::PointingHandCursor);
        bind_text(this, &QLabel::setText, text);
    }

protected:
    void mousePressEvent(QMouseEvent* /*event*/) override { _action(); }

private:
    std::function<void()> _action;
};

void add_separated(QHBoxLayout* layout, const QList<QLabel*>& labels, const QString& separator, QWidget* parent)
{
    for (QLabel* label : labels) {
        if (label != labels.first()) {
            layout->addWidget(plain_label(separator, item_style(), parent));
        }
        layout->addWidget(label);
    }
    layout->addStretch();
}

} // namespace

BottomBar::BottomBar(const Translator& translator, const QString& distribution_channel, QWidget* parent)
    : QFrame(parent), _translator(translator)
{
    setObjectName("bottom_bar");
    // The sheet comes first and the labels are made in the bar: a styled widget is styled again when it moves.
    setStyleSheet(theme::sheet("#bottom_bar { background-color: $PANEL; }"));
    setLayout(column({_make_website_row(), _make_item_row(distribution_channel == u"self")},
                     {.margins = Margins(20, 10, 20, 10), .spacing = 5}));
}

QHBoxLayout* BottomBar::_make_website_row()
{
    QList<QLabel*> links;
    for (const WebsiteLink& link : WEBSITE_LINKS) {
        links << website_label(link, _translator, this);
    }
    QHBoxLayout* layout = row({});
    add_separated(layout, links, " · ", this);
    return layout;
}

QHBoxLayout* BottomBar::_make_item_row(bool offers_update_check)
{
    const auto request = [this](Policy policy) { return [this, policy] { emit policy_requested(policy); }; };
    QList<QLabel*> items{
        new ActionLabel("about_link", {_translator, "about_us"}, request(Policy::about), this),
        new ActionLabel("terms_link", {_translator, "user_agreement"}, request(Policy::terms), this),
        new ActionLabel("privacy_link", {_translator, "privacy_policy"}, request(Policy::privacy), this),
        new ActionLabel(
            "settings_link", {_translator, "settings"}, [this] { emit settings_requested(); }, this),
        new ActionLabel(
            "feedback_link", {_translator, "feedback"}, [this] { _open_feedback(); }, this),
    };
    if (offers_update_check) {
        items << new ActionLabel(
            "check_update_link", {_translator, "check_update"}, [this] { emit update_check_requested(); }, this);
    }

    QHBoxLayout* layout =
        row({plain_label({_translator, "copyright"}, theme::text({.color = theme::TEXT_SECONDARY, .size = 12}), this)});
    add_separated(layout, items, " | ", this);
    layout->addWidget(_make_language_button());
    return layout;
}

QPushButton* BottomBar::_make_language_button()
{
    const auto add_entry = [this](Language language, const Translated& text) {
        QAction* entry =
            _language_menu.addAction(QString(), this, [this, language] { emit language_chosen(language); });
        entry->setObjectName(text.key);
        bind_text(entry, &QAction::setText, text);
    };
    add_entry(Language::chinese, {_translator, "language_zh"});
    add_entry(Language::english, {_translator, "language_en"});

    QPushButton* button = push_button("language_button", {_translator, "language"},
                                      theme::button({.padding = "4px 8px", .radius = 4, .font_size = 12}), this);
    button->setMenu(&_language_menu);
    return button;
}

void BottomBar::_open_feedback() const
{
    QDesktopServices::openUrl(QUrl(website_url(_translator.current_language(), "feedback")));
}

} // namespace vantrel
