#include "store/store_test.h"

namespace vantrel::test {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::IsEmpty;

class RememberedInputs : public StoreTest {
protected:
    InputHistoryStore& inputs = stores.input_history;
    CredentialStore& credentials = stores.credentials;
};

TEST_F(RememberedInputs, PlainAndProtectedValuesFollowTheSameRules)
{
    for (const char* type : {field_type::URL, field_type::PASSWORD}) {
        SCOPED_TRACE(type);
        for (const char* value : {"Alpha", " a_b\t", "alpha", "axb", "Émile", "Alpha "}) {
            EXPECT_TRUE(inputs.save_input_history(type, value));
            clock.advance(1ms);
        }

        EXPECT_THAT(inputs.get_input_suggestions(type), ElementsAre("Alpha", "Émile", "axb", "alpha", "a_b"));
        EXPECT_THAT(inputs.get_input_suggestions(type, "LPH"), ElementsAre("Alpha", "alpha"));
        EXPECT_THAT(inputs.get_input_suggestions(type, "a_b", 1), ElementsAre("axb"));
        EXPECT_THAT(inputs.get_input_suggestions(type, "é"), IsEmpty());
        EXPECT_THAT(inputs.get_input_suggestions(type, "", 0), IsEmpty());
    }
    EXPECT_EQ(inputs.clear_input_history(), 10);
}

TEST_F(RememberedInputs, APairIsOneUserNameWithOnePassword)
{
    for (const auto& [username, password] :
         std::vector<CredentialPair>{{"root", "one"}, {"root", "two"}, {"Admin", "one"}, {" root ", " one "}}) {
        EXPECT_TRUE(credentials.save_credential_pair(username, password));
    }

    EXPECT_THAT(
        credentials.get_all_credential_pairs(),
        ElementsAre(CredentialPair{"root", "one"}, CredentialPair{"Admin", "one"}, CredentialPair{"root", "two"}));
    EXPECT_THAT(credentials.get_credential_suggestions("adm"), ElementsAre(CredentialPair{"Admin", "one"}));
    EXPECT_THAT(credentials.get_credential_suggestions("OO", 1), ElementsAre(CredentialPair{"root", "one"}));
    EXPECT_EQ(credentials.clear_credential_pairs(), 3);
}

TEST_F(RememberedInputs, BlanksAndRefusedWritesStoreNothing)
{
    EXPECT_FALSE(inputs.save_input_history(field_type::IP, " \t"));
    EXPECT_FALSE(inputs.save_input_history("", "value"));
    EXPECT_FALSE(credentials.save_credential_pair(" ", "password"));
    EXPECT_FALSE(credentials.save_credential_pair("root", " "));
    {
        const LockedDatabase locked(stores.database);
        EXPECT_FALSE(inputs.save_input_history(field_type::IP, "127.0.0.1"));
        EXPECT_FALSE(credentials.save_credential_pair("root", "password"));
        EXPECT_THROW(inputs.get_input_suggestions(field_type::IP), StoreError);
    }
    EXPECT_EQ(inputs.clear_input_history() + credentials.clear_credential_pairs(), 0);
}

TEST_F(RememberedInputs, AnOldPlainPasswordIsReadAndLeavesTheFileWhenSavedAgain)
{
    sql("INSERT INTO input_history (field_type, field_value, created_at) VALUES ('password', 'old-secret', 't')");
    sql("INSERT INTO credential_pairs (username, password, created_at) VALUES ('root', 'old-secret', 't')");
    const auto expect_one_of_each = [&] {
        EXPECT_THAT(inputs.get_input_suggestions(field_type::PASSWORD), ElementsAre("old-secret"));
        EXPECT_THAT(credentials.get_all_credential_pairs(), ElementsAre(CredentialPair{"root", "old-secret"}));
    };
    expect_one_of_each();

    inputs.save_input_history(field_type::PASSWORD, "old-secret");
    credentials.save_credential_pair("root", "old-secret");

    expect_one_of_each();
    EXPECT_FALSE(file_bytes().contains("old-secret"));
}

TEST_F(RememberedInputs, APasswordThatCannotBeRestoredIsEmptyAndSparesTheOthers)
{
    credentials.save_credential_pair("first", "one");
    credentials.save_credential_pair("second", "two");
    sql("UPDATE credential_pairs SET password = substr(password, 1, length(password) - 8) WHERE id = 2");

    EXPECT_THAT(credentials.get_all_credential_pairs(),
                ElementsAre(CredentialPair{"second", ""}, CredentialPair{"first", "one"}));
}

TEST_F(RememberedInputs, APasswordThatCannotBeProtectedIsNotStored)
{
    REQUIRE_KEY_FILE();
    // The data folder, which holds the key, can't be created below a file.
    const ScopedEnvironment no_key("LOCALAPPDATA", stores.database.path().toStdString());

    EXPECT_THAT([&] { inputs.save_input_history(field_type::PASSWORD, "new-secret"); },
                fails_as(StoreError::Kind::protection));
    EXPECT_THAT([&] { credentials.save_credential_pair("root", "new-secret"); },
                fails_as(StoreError::Kind::protection));
    EXPECT_FALSE(file_bytes().contains("new-secret"));
}

} // namespace
} // namespace vantrel::test
