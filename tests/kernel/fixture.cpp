/*
 * A global test environment, registered during static initialisation, installs the tables and then
 * opens the database ahead of the first test. The other functions read or clear the pending
 * output, which runs from text_buf up to lptr.
 */
#include "fixture.h"

#include <gtest/gtest.h>

#include "output.h"
#include "textdb.h"

void open_fixture_database()
{
    install_fixture_tables();
    ASSERT_EQ(open_database_in(FIXTURE_DIR), 0) << "no fixture database in " FIXTURE_DIR;
}

std::string pending_text()
{
    return text_buf ? std::string(text_buf, static_cast<std::size_t>(lptr - text_buf)) : std::string();
}

void reset_output()
{
    out_init();
    zap_text();
    eol_count = 0;
    upcase = 1;
    extra_dwarvish = 0;
}

namespace {

class FixtureDatabase : public ::testing::Environment {
public:
    void SetUp() override { open_fixture_database(); }
};

[[maybe_unused]] const auto* const fixture_environment =
    ::testing::AddGlobalTestEnvironment(new FixtureDatabase);

} // namespace
