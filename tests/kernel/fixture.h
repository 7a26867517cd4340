// The kernel tests' own text database, built from tests/kernel/fixture:
// installed and opened before any test runs.
#pragma once

#include <string>

void install_fixture_tables();
// Installs the fixture's tables and opens its database afresh.
void open_fixture_database();
// The pending output as it stands.
std::string pending_text();
// Empties the pending output and puts its state back to a start.
void reset_output();
