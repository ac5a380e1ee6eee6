// A character source that reaches up to the driver.
#include "driver/diagnostics.h"
#include "input/chars.h"
