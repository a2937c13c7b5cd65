/*
 * Compares the program's Label with a plain QLabel, which serves as the reference for sizes. Each
 * case is a pair of steps, functions that alter a label. The test applies the first step to both
 * labels and measures them, then applies the second and measures again. Measuring before the
 * change matters: a Label that kept an old figure would pass the first comparison and fail the
 * second.
 */
#include "support/widgets.h"
#include "ui/common/label.h"
#include "ui/common/rich_text.h"

#include <functional>

namespace vantrel::test {
namespace {

using Step = std::function<void(QLabel&)>;

// Mixes an emoji, Latin words and Chinese, which break into lines by different rules. It must stay
// above CASES, which copies it during static initialisation.
const QString LONG_TEXT = QStringLiteral("📈 The monitor answered after the third try, so the alert waits for the next "
                                         "pass before it tells anyone 监控在第三次尝试后才有回应");

Step text(const QString& value)
{
    // Captures by value, because the step runs long after the argument is gone.
    return [=](QLabel& label) { label.setText(value); };
}

Step rich(const QString& value, const theme::TextStyle& style = {})
{
    return [=](QLabel& label) {
        // The test sets both labels to plain text first, and without this line the tags would be
        // measured as text.
        label.setTextFormat(Qt::RichText);
        label.setText(RichText(value, style).html());
    };
}

Step style(const QString& sheet)
{
    return [=](QLabel& label) { label.setStyleSheet(sheet); };
}

Step steps(std::initializer_list<Step> list)
{
    // The steps are copied into a vector, since the array behind an initializer_list ends with the
    // expression that made it.
    return [all = std::vector<Step>(list)](QLabel& label) {
        for (const Step& step : all) {
            step(label);
        }
    };
}

/// A label is set up, measured, changed and measured again.
struct LabelCase {
    // Becomes part of the test's name, so it must be unique and consist of letters, digits and
    // underscores.
    const char* name;
    Step set_up;
    Step change;
};

// GoogleTest finds this function by its name and uses it for the parameter; otherwise it would
// print the struct's bytes.
void PrintTo(const LabelCase& label_case, std::ostream* stream) // NOLINT(readability-identifier-naming)
{
    *stream << label_case.name;
}

/// What a layout asks of a label, at the widths a window may give it.
struct Measures {
    QSize hint;
    QSize minimum;
    // One entry for each width tried, in that order; -1 where the label's height does not depend
    // on its width.
    std::vector<int> heights;

    friend bool operator==(const Measures&, const Measures&) = default;
    friend std::ostream& operator<<(std::ostream& stream, const Measures& measures)
    {
        stream << measures.hint.width() << 'x' << measures.hint.height() << ", minimum " << measures.minimum.width()
               << 'x' << measures.minimum.height() << ", heights";
        for (const int height : measures.heights) {
            stream << ' ' << height;
        }
        return stream;
    }
};

Measures measures_of(const QLabel& label)
{
    Measures measures{.hint = label.sizeHint(), .minimum = label.minimumSizeHint(), .heights = {}};
    // 120 comes twice, with other widths in between, so a height remembered for the wrong width
    // would show.
    for (const int width : {40, 120, 333, 900, 120}) {
        measures.heights.push_back(label.hasHeightForWidth() ? label.heightForWidth(width) : -1);
    }
    return measures;
}

class LabelMeasures : public testing::TestWithParam<LabelCase> {};

// Every screen is laid out from these figures, so one that differs from QLabel's moves pixels.
TEST_P(LabelMeasures, AreQLabelsBeforeAndAfterAChange)
{
    QLabel plain;
    Label label;
    // The cast gives both pointers one type, which the braced list needs.
    for (QLabel* each : {&plain, static_cast<QLabel*>(&label)}) {
        // Comes before the set-up, so that a case with rich text can still choose its own format.
        each->setTextFormat(Qt::PlainText);
        GetParam().set_up(*each);
    }
    EXPECT_EQ(measures_of(label), measures_of(plain));

    GetParam().change(plain);
    GetParam().change(label);
    EXPECT_EQ(measures_of(label), measures_of(plain));
}

// Each case pairs a set-up with one later change, of the text, the style sheet or a property.
// Several go both ways, such as filled and emptied, or wrapping switched on and off, because a
// figure kept from before may be wrong in one direction only.
const LabelCase CASES[] = {
    {"plain", text("Monitors"), text("Monitors and their logs")},
    {"emoji_and_chinese", text("📈 监控列表"), style("font-size: 18px; font-weight: bold;")},
    {"tab_and_lines", text("Port:\t22\nUser:\troot"), text("Port:\t2222")},
    {"right_to_left", text("שרת ראשי"), [](QLabel& label) { label.setAlignment(Qt::AlignRight); }},
    {"padded_and_bordered", steps({text("Status"), style("padding: 5px 0; border: 2px solid red;")}),
     style("padding: 1px 9px;")},
    {"margin_and_indent", steps({text("Name"), [](QLabel& label) { label.setMargin(3); }}),
     [](QLabel& label) { label.setIndent(20); }},
    {"framed_centred",
     steps({text("0"),
            [](QLabel& label) {
                label.setFrameShape(QFrame::Box);
                label.setAlignment(Qt::AlignCenter);
            }}),
     text("12345")},
    {"minimum_size", steps({text("·"), [](QLabel& label) { label.setMinimumSize(60, 30); }}), text("a wider text")},
    {"empty", text(""), text("now filled")},
    {"emptied", text("filled"), text("")},
    {"rich", rich("🖥️ More Free Software", {.color = theme::ACCENT, .size = 12}), rich("立即访问官网", {.bold = true})},
    {"rich_padded", steps({rich("Accessible", {.size = 13}), style("padding: 5px 0;")}), style("font-size: 20px;")},
    {"wrapped", steps({text(LONG_TEXT), [](QLabel& label) { label.setWordWrap(true); }}), text(LONG_TEXT + LONG_TEXT)},
    {"wrapped_rich", steps({rich(LONG_TEXT), [](QLabel& label) { label.setWordWrap(true); }}),
     style("font-size: 16px; padding: 4px;")},
    {"starts_to_wrap", text(LONG_TEXT), [](QLabel& label) { label.setWordWrap(true); }},
    {"stops_wrapping", steps({text(LONG_TEXT), [](QLabel& label) { label.setWordWrap(true); }}),
     [](QLabel& label) { label.setWordWrap(false); }},
    {"selectable",
     steps({text("10.0.0.1"), [](QLabel& label) { label.setTextInteractionFlags(Qt::TextSelectableByMouse); }}),
     text("10.0.0.254")},
};

INSTANTIATE_TEST_SUITE_P(Cases, LabelMeasures, testing::ValuesIn(CASES),
                         [](const testing::TestParamInfo<LabelCase>& each) { return std::string(each.param.name); });

} // namespace
} // namespace vantrel::test
