#pragma once

#include "core/translator.h"
#include "ui/shell/review_state.h"

class QWidget;

namespace vantrel {

/// Asks a regular user how they like the program, and sends those who do to its page in the store.
class ReviewPromptManager {
public:
    ReviewPromptManager(const Translator& translator, QString state_file, const Clock& clock);

    ReviewState& state() { return _state; }

    /// Returns at once when it is not the time to ask, or when the question is open already.
    void show_emotion_dialog(QWidget* parent);
    /// Records the answer first. False when neither the store nor its web page could be asked to open.
    bool open_store_review();

private:
    void _show_feedback_dialog(QWidget* parent);
    QString _text(const QString& key) const;

    const Translator& _translator;
    ReviewState _state;
    bool _is_asking = false;
};

} // namespace vantrel
