// The driver's diagnostics.
#pragma once
