# romandefs.r: definitions shared by the sources of the Roman numeral
# program; it includes limits.r in turn.
include limits.r
define(EOS, 0)
define(BLANK, 32)
define(NSYMS, 13)
