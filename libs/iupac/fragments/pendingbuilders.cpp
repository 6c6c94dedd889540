// Builders whose tables are not in the library yet. Each would report that it
// cannot build the code and add nothing to the molecule, so that the name
// that needs it fails cleanly. Every builder has landed; none is pending.
#include "xqiupac/fragmentbuilders.h"
