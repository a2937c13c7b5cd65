/*
 * Checks what input fields offer from earlier entries, using real stores behind an InputMemory. A
 * test remembers values, gives a field the focus and reads the rows of its completer's popup. The
 * keys that choose from or close the list are sent to the popup itself. The last test locks the
 * database to see that a failure stays harmless.
 */
#include "support/console_capture.h"
#include "support/test_stores.h"
#include "support/test_translator.h"
#include "support/widgets.h"
#include "ui/common/check_fields.h"
#include "ui/common/layout.h"

#include <QAbstractItemView>
#include <QCompleter>
#include <QTest>

namespace vantrel::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class RememberedInputs : public testing::Test {
protected:
    /// What the field's list shows; nothing while it is closed.
    static QStringList offered(const QLineEdit* edit)
    {
        QCoreApplication::processEvents();
        QStringList values;
        const QAbstractItemView* popup = edit->completer()->popup();
        // The visibility is part of the condition, so a closed popup yields no values even if its
        // model still has rows.
        for (int row = 0; popup->isVisible() && row < popup->model()->rowCount(); ++row) {
            values << popup->model()->index(row, 0).data().toString();
        }
        return values;
    }

    static QStringList enter(QLineEdit* edit)
    {
        // A field that already has the focus would get no focus event from setFocus(), so it gives
        // the focus up first.
        edit->clearFocus();
        edit->setFocus(Qt::TabFocusReason);
        return offered(edit);
    }

    TestTranslator translator;
    TestStores stores;
    InputMemory memory{stores.input_history, stores.credentials};
    QFormLayout* fields = form({{plain_label("Ports"), port_list_input("ports", translator, memory)}});
    SshAccountFields ssh{fields, "test", translator, memory};
    TabHost host{frame(fields)};
};

TEST_F(RememberedInputs, AFieldOffersTheNewestValuesThatContainItsTextUntilTheListIsClosed)
{
    for (const char* port : {"22", "2022", "443", "2222"}) {
        memory.remember(field_type::SSH_PORT, port);
    }
    // 443 is the only port without a 22 in it. The others come in reverse order of entry.
    EXPECT_THAT(enter(ssh.port_input), ElementsAre("2222", "2022", "22"));

    QTest::keyClick(ssh.port_input->completer()->popup(), Qt::Key_Escape);
    EXPECT_THAT(offered(ssh.port_input), IsEmpty());
}

TEST_F(RememberedInputs, TypingReachesOlderUserNamesAndNoPasswordIsOfferedOrFilledIn)
{
    // Twenty more names follow, and the list shows 20, so this one can be reached only by typing.
    memory.remember_login("oldest", "secret");
    memory.remember(field_type::PASSWORD, "secret");
    for (int number = 0; number < 20; ++number) {
        memory.remember_login("user" + QString::number(number), "secret");
    }
    EXPECT_THAT(enter(ssh.password_input), IsEmpty());
    EXPECT_EQ(enter(ssh.user_input).size(), 20);

    // Found in the middle of "oldest" and in the other case, so the match is neither tied to the
    // start nor case-sensitive.
    QTest::keyClicks(ssh.user_input, "LDE");
    EXPECT_THAT(offered(ssh.user_input), ElementsAre("oldest"));

    QTest::keyClick(ssh.user_input->completer()->popup(), Qt::Key_Down);
    QTest::keyClick(ssh.user_input->completer()->popup(), Qt::Key_Return);
    EXPECT_EQ(ssh.username(), "oldest");
    // A password was remembered along with this name, yet choosing the name must not fill it in.
    EXPECT_EQ(ssh.password(), "");
}

TEST_F(RememberedInputs, AFailingStoreCostsALineAndShowsNoList)
{
    // Stored before the lock, so an empty list below comes from the failed read and not from an
    // empty history.
    memory.remember(field_type::SSH_PORT, "22");
    const ConsoleCapture console;
    const LockedDatabase locked(stores.database);

    EXPECT_THAT(enter(ssh.port_input), IsEmpty());
    EXPECT_TRUE(console.contains("[输入记忆] 读取失败"));
    // Writing must not throw either, and its failure must not print the password.
    EXPECT_NO_THROW(memory.remember_login("root", "secret"));
    EXPECT_FALSE(console.contains("secret"));
}

} // namespace
} // namespace vantrel::test
