#pragma once

// Upgrades the schema, records the start directory and reads the company's number and name into
// the globals. Runs at start-up and after every save of the company record.
void f_initsystem();
