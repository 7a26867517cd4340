// Stand-in for the service call: no saved games yet.
#include "special.h"

int special(int, int*) { return 0; }
void zap_dump() {}
