#pragma once

#include "runtime/datawindow/dataobject.h"

// Reads the definition compiled in as :/dataobjects/<name>.xml. The files are part of the
// program, so a missing or faulty one is a programming error and ends it.
DataObject loadDataObject(const QString &name);
