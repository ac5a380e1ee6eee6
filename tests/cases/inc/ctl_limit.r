# a bound
define LIMIT 9
