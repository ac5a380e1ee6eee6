# character codes and the end-of-string value
define(EOS, -2)
define LETA 97
define LETE 101
define LETI 105
define LETO 111
define LETU 117
define BIGA 65
define BIGZ 90
