// Placeholder until the unit tests of this stage are written.
#include <gtest/gtest.h>
