#pragma once

#include "core/config.h"
#include "core/translator.h"
#include "ui/shell/policy_dialog.h"

#include <QFrame>
#include <QMenu>

class QHBoxLayout;
class QPushButton;

namespace vantrel {

/// The strip under the tabs: links into the maker's website above, the program's own items below.
class BottomBar : public QFrame {
    Q_OBJECT

public:
    explicit BottomBar(const Translator& translator, const QString& distribution_channel = DISTRIBUTION_CHANNEL,
                       QWidget* parent = nullptr);

signals:
    void policy_requested(vantrel::Policy policy);
    void settings_requested();
    void update_check_requested();
    void language_chosen(vantrel::Language language);

private:
    QHBoxLayout* _make_website_row();
    QHBoxLayout* _make_item_row(bool offers_update_check);
    QPushButton* _make_language_button();
    void _open_feedback() const;

    const Translator& _translator;
    // It has no parent, so that the window's style sheet does not reach it.
    QMenu _language_menu;
};

} // namespace vantrel
