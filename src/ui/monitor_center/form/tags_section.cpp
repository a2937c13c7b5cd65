/*
 * Keeps a monitor's chosen tags as removable chips. A tag comes from the list or from the input,
 * and both ways end in `_add_chip` followed by `_update_tags_combo`, which offers the tags anew.
 * `_tags_list` and the chips in `_tags_layout` must stay in step, position by position, since
 * removal finds the tag by the place of its chip.
 */
#include "ui/monitor_center/form/tags_section.h"

#include "monitor/form_rules.h"
#include "ui/common/controls.h"
#include "ui/common/layout.h"

namespace vantrel {
namespace {

QLabel* chip_label(const QString& tag)
{
    return plain_label(tag, theme::sheet("color: $FOREGROUND; font-size: 12px; padding: 4px 8px;"
                                         "background-color: $BORDER; border-radius: 4px;"));
}

QPushButton* chip_button(const QString& accessible_name)
{
    QPushButton* button = push_button("remove_tag_btn", "×", theme::sheet(R"(
        QPushButton { color: $REMOVE; background-color: transparent; border: none; font-size: 14px; padding: 0; }
        QPushButton:hover { color: $ALARM; }
    )"));
    button->setFixedSize(20, 20);
    button->setAccessibleName(accessible_name);
    return button;
}

} // namespace

TagsSection::TagsSection(const Translator& translator, QStringList known, const QStringList& chosen)
    : _translator(translator), _known(std::move(known))
{
    const FormFields fields(translator);
    _tags_combo = fields.combo("tags_combo", "tags", {});
    _tags_edit = fields.line("tags_edit", "enter_tag_name", translator.text("enter_tag_name"));
    _add_tag_btn = fields.add_button("add_tag_btn");
    // The stretch stays last and keeps the chips to the left.
    _tags_layout = row({STRETCH}, {.margins = 8, .spacing = 8});

    QFrame* tags_container = frame(_tags_layout, theme::sheet("background-color: $PANEL; border-radius: 6px;"));
    tags_container->setObjectName("tags_container");
    // The form can't scroll sideways, so too many chips are squeezed instead of widening it.
    tags_container->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    setLayout(column({picker_row(_tags_combo, _tags_edit, _add_tag_btn), tags_container},
                     {.margins = 0, .spacing = FIELD_SPACING}));

    for (const QString& tag : chosen) {
        _add_chip(tag);
    }
    _update_tags_combo();

    // Connected after the chosen tags are in place, so filling the list for the first time calls
    // no slot.
    connect(_tags_combo, &QComboBox::currentIndexChanged, this, &TagsSection::_on_tags_combo_changed);
    connect(_tags_edit, &QLineEdit::returnPressed, this, &TagsSection::_on_add_tag);
    connect(_add_tag_btn, &QPushButton::clicked, this, &TagsSection::_on_add_tag);
}

void TagsSection::_on_tags_combo_changed(int index)
{
    // By position, since a tag may be named like the first entry.
    if (index > 0) {
        // The text has to be taken before the list is rebuilt, which removes the entry.
        _add_chip(_tags_combo->itemText(index));
        _update_tags_combo();
    }
}

void TagsSection::_on_add_tag()
{
    const QString tag = _tags_edit->text().trimmed();
    if (tag.isEmpty() || _tags_list.contains(tag)) {
        return;
    }
    // Remembered here too, so that the list can offer the new tag again after its chip is removed.
    _known << tag;
    _tags_edit->clear();
    _add_chip(tag);
    _update_tags_combo();
}

void TagsSection::_add_chip(const QString& tag)
{
    // Collected before the new button exists, so that its last entry is an earlier chip's button,
    // after which the new one comes in the tab order.
    const QList<QPushButton*> earlier_buttons = _tags_layout->parentWidget()->findChildren<QPushButton*>();
    QPushButton* remove_btn = chip_button(_translator.text("remove_tag", {{"name", tag}}));
    QWidget* chip = frame(row({chip_label(tag), remove_btn}, {.margins = 0, .spacing = 5}));
    // The number of tags is the position just before the stretch: with two chips the third goes to
    // index 2. This must precede the append to `_tags_list`.
    _tags_layout->insertWidget(static_cast<int>(_tags_list.size()), chip);
    chip->show();
    _tags_list << tag;
    setTabOrder(earlier_buttons.isEmpty() ? _add_tag_btn : earlier_buttons.last(), remove_btn);
    connect(remove_btn, &QPushButton::clicked, this, [this, chip] { _remove_chip(chip); });
}

void TagsSection::_remove_chip(QWidget* chip)
{
    // The position must be looked up while the chip is still in the layout; afterwards `indexOf`
    // would give -1.
    _tags_list.removeAt(_tags_layout->indexOf(chip));
    _tags_layout->removeWidget(chip);
    chip->hide();
    // Deletion is deferred because this runs inside the click signal of the chip's own button.
    chip->deleteLater();
    _update_tags_combo();
}

void TagsSection::_update_tags_combo()
{
    // Clearing and refilling changes the current index, which would otherwise call the slot while
    // the list is half built.
    const QSignalBlocker blocker(_tags_combo);
    _tags_combo->clear();
    _tags_combo->addItem(_translator.text("select_tag"));
    _tags_combo->addItems(offered_tags(_known, _tags_list));
}

} // namespace vantrel
