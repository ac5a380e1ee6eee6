# chardefs.r: character codes and truth values shared by the text examples.
# Both forms of define are used: "define NAME text" takes the rest of the
# line, define(NAME, text) takes everything up to the closing parenthesis.
define EOS 0
define BLANK 32
define(PERIOD, 46)
define(COMMA, 44)
define(DIG0, 48)
define(DIG9, 57)
define(BIGA, 65)
define(BIGZ, 90)
define(LETA, 97)
define(LETZ, 122)
define(YES, .true.)
define(NO, .false.)
