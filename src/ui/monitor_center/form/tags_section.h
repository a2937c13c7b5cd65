#pragma once

#include "ui/monitor_center/form/form_fields.h"

#include <QBoxLayout>

namespace vantrel {

/// A monitor's tags as a row of chips, with a list of the tags in use and an input for a new one.
class TagsSection : public QWidget {
public:
    TagsSection(const Translator& translator, QStringList known, const QStringList& chosen);

    /// In the order in which they were chosen.
    const QStringList& tags() const { return _tags_list; }

private:
    void _on_tags_combo_changed(int index);
    void _on_add_tag();
    void _add_chip(const QString& tag);
    void _remove_chip(QWidget* chip);
    void _update_tags_combo();

    const Translator& _translator;
    QStringList _known;
    /// One for each chip, in the order of `_tags_layout`.
    QStringList _tags_list;
    QComboBox* _tags_combo;
    QLineEdit* _tags_edit;
    QPushButton* _add_tag_btn;
    QHBoxLayout* _tags_layout;
};

} // namespace vantrel
