include inc/include_open_brace.r
