#include "fixture.h"

#include <gtest/gtest.h>

#include "output.h"
#include "textdb.h"

void open_fixture_database()
{
    install_fixture_tables();
    close_database();
    text_file = try_db(FIXTURE_DIR, "zamrok.dat", 0);
    ASSERT_NE(text_file, nullptr) << "no fixture database in " FIXTURE_DIR;
    read_first_block();
    set_title();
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
