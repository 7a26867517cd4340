// The dispatch section's fixed rewrites and replies tied to single words,
// objects and places, in the groups at which p7 runs them. The groups are
// empty until those rows are written; each returns 0 and may end the turn.
#include "proc.h"
#include "procs.h"

int rows_1_to_3() { return 0; }
int rows_4_to_6() { return 0; }
int it_referent(int referent) { return referent; }
int rows_8_to_42() { return 0; }
int rows_43_44() { return 0; }
int rows_45_to_53() { return 0; }
int row_54() { return 0; }
int row_55() { return 0; }
int rows_56_57() { return 0; }
int rows_58_to_69() { return 0; }
