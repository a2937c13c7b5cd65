/*
 * Fills in the monitor form by typing, picking and tabbing, saves it, and compares the store with
 * what was expected. A form opens empty, on a stored monitor to edit, or on one to clone, and
 * reports the id of each monitor it saves through a signal that the fixture collects. Groups are
 * written to the store as soon as they are added, while tags and the other fields wait for the
 * save. Dialogs are answered by a helper that has to exist before the action that raises them.
 */
#include "support/test_stores.h"
#include "support/test_translator.h"
#include "support/widgets.h"
#include "ui/monitor_center/form/add_monitor_form.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QScrollArea>
#include <QScrollBar>
#include <QSpinBox>
#include <QTest>

namespace vantrel::test {
namespace {

/// No field has its default.
MonitorDefinition unusual_monitor()
{
    // The odd spaces, the line breaks, the markup and the headers that are not JSON are
    // deliberate: a save has to return each of them unchanged.
    return {.name = "<b>Shop</b> & more",
            .monitor_type = MonitorType::dns,
            .url = "https://shop.example",
            .host = "db.example",
            .port = 5432,
            .interval = 120,
            .retries = 3,
            .method = "POST",
            .body_encoding = "XML",
            .body = "<a>\n  <b>1</b>\n</a>",
            .headers = "not json ",
            .cert_expiry_notification = true,
            .ignore_tls_errors = true,
            .reverse_mode = true,
            .max_redirects = 0,
            .validation_method = "Contains",
            .status_codes = "Custom",
            .description = "<i>first</i>\nsecond",
            .tags = {"web", "生产"},
            .ping_host = "gateway.example",
            .dns_domain = "example.com",
            .dns_record_type = "MX",
            .dns_server = "127.0.0.53",
            .dns_port = 5353,
            .dns_expected = " mail "};
}

class MonitorForm : public testing::Test {
protected:
    // Can be called repeatedly in one test. The old host goes first, so that two forms do not
    // exist side by side.
    void open(const std::optional<MonitorItem>& monitor = {}, bool is_clone = false)
    {
        host.reset();
        form = new AddMonitorForm(translator, stores.monitors, stores.groups, monitor, is_clone);
        QObject::connect(form, &AddMonitorForm::saved, [this](MonitorId id) { saved << id; });
        host = std::make_unique<TabHost>(form, QSize(900, 1000));
    }

    // Reads the monitor back, so that later comparisons start from what the store made of the
    // input, with its id and group.
    MonitorItem store(const MonitorInput& input) { return stored(stores.monitors.add_monitor_item(input)); }
    // value() throws for an id that is not stored, which ends the test instead of comparing with
    // nothing.
    MonitorItem stored(MonitorId id) { return stores.monitors.get_monitor_by_id(id).value(); }

    void type(const QString& name, const QString& text) { type_text(child(*form, name), text); }
    void enter(const QString& name, const QString& text)
    {
        type(name, text);
        QTest::keyClick(&child(*form, name), Qt::Key_Return);
    }
    QComboBox& combo(const QString& name) { return child<QComboBox>(*form, name); }

    QStringList entries(const QString& name)
    {
        QStringList texts;
        for (int index = 0; index < combo(name).count(); ++index) {
            texts << combo(name).itemText(index);
        }
        return texts;
    }

    /// The text of the dialog that answers.
    QString save()
    {
        // Has to stand before the click, because the dialog opens while the click is being
        // handled.
        const DialogAnswer answer;
        click(*form, "save_btn");
        return answer.text();
    }

    /// What Tab visits, from the first button on.
    QString tab_order()
    {
        QStringList names;
        child(*form, "cancel_btn").setFocus();
        // Ends when Tab leaves the form. The limit of 50 names stops the loop should the focus go
        // round inside the form.
        for (; form->isAncestorOf(host->focusWidget()) && names.size() < 50;
             QTest::keyClick(host->focusWidget(), Qt::Key_Tab)) {
            names << host->focusWidget()->objectName();
        }
        return names.join(' ');
    }

    TestTranslator translator;
    TestStores stores;
    QList<MonitorId> saved;
    AddMonitorForm* form = nullptr;
    std::unique_ptr<TabHost> host;
};

TEST_F(MonitorForm, ShowsTheFieldsOfTheChosenTypeInTabOrder)
{
    // HTTP(s) comes last, so its fields are checked after they have been hidden by the other
    // types. The type names are the same in each language.
    const std::vector<std::pair<QString, QString>> cases{
        {"TCP Port", "host_edit port_spin interval_spin retries_spin redirects_spin"},
        {"DNS", "dns_domain_edit dns_record_type_combo dns_server_edit dns_port_spin dns_expected_edit interval_spin "
                "retries_spin redirects_spin"},
        {"Ping", "ping_host_edit interval_spin retries_spin redirects_spin"},
        {"HTTP(s)", "url_edit interval_spin retries_spin cert_expiry_check ignore_tls_check reverse_check "
                    "redirects_spin method_combo body_encoding_combo body_edit headers_edit validation_method_combo "
                    "status_codes_combo"},
    };
    for (const Language language : LANGUAGES) {
        translator.set_language(language);
        open();
        for (const auto& [type_name, fields] : cases) {
            combo("monitor_type_combo").setCurrentText(type_name);
            save_screenshot(*form, "form_" + type_name.left(3) + '_' + language_code(language));
            EXPECT_EQ(tab_order(), "cancel_btn save_btn monitor_type_combo name_edit " + fields +
                                       " desc_edit group_combo group_edit add_group_btn tags_combo tags_edit "
                                       "add_tag_btn");
            // Tabbing has scrolled the form down; the next screenshot should start at the top
            // again.
            child<QScrollArea>(*form, {}).verticalScrollBar()->setValue(0);
        }
    }
}

TEST_F(MonitorForm, AddsAMonitorWithTheDefaultsAndTrimmedTargets)
{
    open();
    type("name_edit", " 商店 ");
    // One type's fields are shown at a time, but what the others hold is saved as well.
    for (const char* target : {"url_edit", "host_edit", "dns_domain_edit", "dns_server_edit", "ping_host_edit"}) {
        type(target, " a.example ");
    }

    EXPECT_THAT(save(), HasText("Monitor added"));
    ASSERT_EQ(saved.size(), 1);
    // The targets lose their outer spaces, the name keeps them.
    const MonitorDefinition expected{.name = " 商店 ",
                                     .url = "a.example",
                                     .host = "a.example",
                                     .port = 80,
                                     .validation_method = "None",
                                     .ping_host = "a.example",
                                     .dns_domain = "a.example",
                                     .dns_server = "a.example"};
    // Converting to the definition leaves the id and the group out of the comparison.
    EXPECT_EQ(MonitorDefinition(stored(saved[0])), expected);
    EXPECT_EQ(stored(saved[0]).group_id, std::nullopt);
}

TEST_F(MonitorForm, AnEditKeepsEverythingThatWasNotChanged)
{
    // A group that sorts before the monitor's own shows that the form selects the right entry and
    // not simply the first.
    stores.groups.add_monitor_group("Alpha");
    stores.groups.add_monitor_group("Web");
    // Has the same name and values as the edited monitor, so a save that went by name instead of
    // by id would change it too.
    const MonitorItem namesake = store({unusual_monitor()});
    MonitorItem monitor = store({unusual_monitor(), "Web", NotificationOverrides{{"notify_on_up", false}}});
    // The assignment inside the call keeps the expected copy in step with the store. The enabled
    // flag and the notification overrides have to survive the edit along with the fields.
    stores.monitors.toggle_monitor_enabled(monitor.id, monitor.enabled = false);

    open(monitor);
    EXPECT_THAT(visible_texts(*form), testing::Contains("Edit Monitor"));
    type("dns_domain_edit", monitor.dns_domain = "example.org");

    EXPECT_THAT(save(), HasText("Monitor updated"));
    EXPECT_EQ(saved, QList{monitor.id});
    EXPECT_EQ(stored(monitor.id), monitor);
    EXPECT_EQ(stored(namesake.id), namesake);
}

TEST_F(MonitorForm, ACloneIsANewMonitorWhoseChoicesSurviveAnotherLanguage)
{
    const MonitorItem original = store({unusual_monitor()});
    translator.set_language(Language::chinese);
    open(original, true);
    EXPECT_THAT(visible_texts(*form), testing::Contains("克隆监控"));

    EXPECT_THAT(save(), HasText("监控已添加"));
    MonitorDefinition expected = unusual_monitor();
    // The choices were stored in English and are saved in the words of the current language. Had
    // the form not recognised them, they would have fallen back to a default.
    expected.validation_method = "包含";
    expected.status_codes = "自定义";
    ASSERT_EQ(saved.size(), 1);
    EXPECT_EQ(MonitorDefinition(stored(saved[0])), expected);
    EXPECT_EQ(stored(original.id), original);
}

TEST_F(MonitorForm, StoredValuesThatItCannotShowBecomeTheNearestThatItCan)
{
    // Each number lies outside its field's range, and each choice is missing from its list.
    MonitorItem monitor{{.host = "old.example",
                         .port = 70000,
                         .interval = 5,
                         .retries = 15,
                         .method = "TRACE",
                         .max_redirects = 50,
                         .validation_method = "sounds like",
                         .status_codes = "200,201",
                         .tags = {" a ", "", "a"},
                         .dns_record_type = "SRV"}};
    // No such group is stored, so the form has none selected.
    monitor.group_id = 99;
    open(monitor);

    // Numbers move to the nearest limit, for example port 70000 to 65535, and unknown choices fall
    // back to the default. Tags are trimmed and empty ones dropped, but the repeated one stays.
    // The empty ping host takes over the host.
    const MonitorInput expected{{.host = "old.example",
                                 .port = 65535,
                                 .interval = 10,
                                 .retries = 10,
                                 .max_redirects = 20,
                                 .validation_method = "None",
                                 .tags = {"a", "a"},
                                 .ping_host = "old.example"}};
    EXPECT_EQ(form->get_form_data(), expected);
}

TEST_F(MonitorForm, PlainHttpClearsAndDisablesTheCertificateOptions)
{
    // The leading space and the capitals must not keep the address from being recognised as plain
    // HTTP.
    open(MonitorItem{{.url = " HTTP://a.example", .cert_expiry_notification = true, .ignore_tls_errors = true}});
    const auto expect_options = [&](bool enabled) {
        for (const char* name : {"cert_expiry_check", "ignore_tls_check"}) {
            EXPECT_EQ(child(*form, name).isEnabled(), enabled) << name;
            EXPECT_FALSE(child<QCheckBox>(*form, name).isChecked()) << name;
        }
    };
    expect_options(false);
    type("url_edit", "https://a.example");
    // The boxes can be used again but stay unchecked; what was stored in them does not come back.
    expect_options(true);

    child<QCheckBox>(*form, "ignore_tls_check").click();
    type("url_edit", "http://a.example");
    expect_options(false);
    combo("monitor_type_combo").setCurrentText("Ping");
    // The URL is still plain HTTP, but it counts only while the HTTP type is chosen.
    expect_options(true);
}

TEST_F(MonitorForm, ASaveThatFailsSaysWhyAndKeepsTheForm)
{
    const MonitorItem monitor = store({{.name = "Shop", .url = "shop.example"}});
    open(monitor);
    type("name_edit", " ");
    type("url_edit", "");
    // A name of spaces counts as missing, and both faults are told in one dialog.
    EXPECT_THAT(save(), HasText("Please enter a display name\nPlease enter a URL"));

    type("name_edit", "Renamed");
    type("url_edit", "shop.example");
    {
        const RefusedWrites refused(stores.database, "monitors");
        EXPECT_THAT(save(), HasText("refused by the test"));
    }
    EXPECT_EQ(stored(monitor.id), monitor);

    // The monitor vanishes while its form is open. The save has to report that and not add it
    // anew.
    stores.monitors.delete_monitor_item(monitor.id);
    EXPECT_THAT(save(), HasText(translator.text("monitor_not_found")));
    EXPECT_THAT(saved, testing::IsEmpty());
    EXPECT_EQ(form->get_form_data().name, "Renamed");
}

TEST_F(MonitorForm, IsNotMadeWhenTheStoreCannotBeRead)
{
    const BrokenTable broken(stores.database, "monitor_groups");
    // The form reads the groups while it is being built, so the error leaves the constructor.
    EXPECT_THROW(open(), StoreError);
}

TEST_F(MonitorForm, ANewGroupIsStoredAtOnceAndSurvivesCancel)
{
    stores.groups.add_monitor_group("Web");
    open();
    // A blank name is passed over without a dialog, which is why no answer is prepared here.
    enter("group_edit", "  ");
    {
        const DialogAnswer answer;
        // The name is trimmed before it is compared, so it collides with the stored group.
        enter("group_edit", " Web ");
        EXPECT_THAT(answer.text(), HasText("already exists"));
    }
    {
        const RefusedWrites refused(stores.database, "monitor_groups");
        const DialogAnswer answer;
        enter("group_edit", "Db");
        EXPECT_THAT(answer.text(), HasText("refused by the test"));
    }
    // Nothing is typed again: the refused name is still in its field, and a second try stores it.
    click(*form, "add_group_btn");
    // The new group is appended and selected, while the store lists the groups by name.
    EXPECT_EQ(entries("group_combo"), (QStringList{"None", "Web", "Db"}));
    EXPECT_EQ(form->get_form_data().group, "Db");
    EXPECT_EQ(child<QLineEdit>(*form, "group_edit").text(), "");

    bool cancelled = false;
    QObject::connect(form, &AddMonitorForm::cancelled, [&] { cancelled = true; });
    click(*form, "cancel_btn");
    EXPECT_TRUE(cancelled);
    EXPECT_EQ(stores.groups.get_monitor_group_names(), (QStringList{"Db", "Web"}));
    EXPECT_THAT(stores.monitors.get_monitor_items(), testing::IsEmpty());
}

TEST_F(MonitorForm, AGroupOrTagMayBeNamedLikeTheFirstEntryOfItsList)
{
    for (const Language language : LANGUAGES) {
        translator.set_language(language);
        const GroupId group_id = stores.groups.add_monitor_group(translator.text("none_display"));
        const QStringList tags{translator.text("select_tag")};
        // A tag is offered once a stored monitor carries it.
        store({{.tags = tags}});
        open(MonitorItem{{.name = "Shop", .url = "shop.example"}}, true);
        save();
        // The first entry means no group, even though a group with the same text now exists.
        EXPECT_EQ(stored(saved.last()).group_id, std::nullopt);

        combo("group_combo")
            .setCurrentIndex(static_cast<int>(entries("group_combo").lastIndexOf(combo("group_combo").itemText(0))));
        // The last entry with this text is the real tag; the first is the prompt. Searching by
        // text alone would find the prompt.
        combo("tags_combo").setCurrentIndex(static_cast<int>(entries("tags_combo").lastIndexOf(tags[0])));
        save();
        EXPECT_EQ(stored(saved.last()).group_id, group_id);
        EXPECT_EQ(stored(saved.last()).tags, tags);
    }
}

TEST_F(MonitorForm, TagsArePickedTypedAndRemoved)
{
    store({{.tags = {"web", "prod"}}});
    open();
    combo("tags_combo").setCurrentText("web");
    enter("tags_edit", " <b>新</b> ");
    // A tag that is already chosen is not added twice, and its text stays in the field.
    enter("tags_edit", "web");
    EXPECT_EQ(form->get_form_data().tags, (QStringList{"web", "<b>新</b>"}));
    // Chosen tags leave the list, and the selection returns to the prompt.
    EXPECT_EQ(entries("tags_combo"), (QStringList{"Select a tag", "prod"}));
    EXPECT_EQ(combo("tags_combo").currentIndex(), 0);
    EXPECT_EQ(child<QLineEdit>(*form, "tags_edit").text(), "web");
    // Each chosen tag adds a remove button at the end of the tab order.
    EXPECT_THAT(tab_order().toStdString(), testing::EndsWith("add_tag_btn remove_tag_btn remove_tag_btn"));
    save_screenshot(*form, "form_tags");

    click(*form->findChildren<QWidget*>("remove_tag_btn").last());
    EXPECT_EQ(form->get_form_data().tags, QStringList{"web"});
    EXPECT_EQ(visible_texts(child(*form, "tags_container")), (QStringList{"web", "×"}));
    // The removed tag is offered again in its sorted place, although no stored monitor has it.
    EXPECT_EQ(entries("tags_combo"), (QStringList{"Select a tag", "<b>新</b>", "prod"}));
}

} // namespace
} // namespace vantrel::test
