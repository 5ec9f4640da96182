#pragma once

// Brings a database that records no version to the schema 1.0.0.2. False when the version could
// not be recorded; nothing has changed then.
bool f_alterdb();
