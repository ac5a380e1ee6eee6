// Statement kinds: what the first token of a statement makes of it. They
// are the lexicon's, where each keyword names its kind.
#pragma once

#include "input/lexicon.h"
