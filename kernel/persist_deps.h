// What undo, saves and the service call need of the parser and the
// vocabulary: the word buffers, the except list, input_store and fake.
#pragma once

#include "parser.h"
#include "vocab.h"
