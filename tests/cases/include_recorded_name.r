include	inc/include_recorded_name_a.r ;
define(DEFS, inc/include_recorded_name_b.r)
include DEFS
23003 z = 1
